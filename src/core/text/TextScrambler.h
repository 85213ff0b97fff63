#pragma once
// The program's reversible scrambler for short texts it must read back.
//
// This is obfuscation, not encryption: the tables are fixed in the program, so anyone
// with the program can undo it. Do not use it to protect a password, token or any other
// secret; secrets belong in the operating system's credential store.

#include <QtCore/QString>

namespace Tessaline {

// Each UTF-16 code unit becomes four hexadecimal digits, the digits go through a fixed
// substitution and the positions are shuffled by a fixed key. The output is cleared first;
// the empty text scrambles to the empty text.
void Encrypt(const QString& plain, QString& scrambled);

// Undoes Encrypt. The output is cleared first. A trailing group of fewer than four digits
// is ignored; a group that is not four hexadecimal digits reads as code unit 0.
void Decrypt(const QString& scrambled, QString& plain);

} // namespace Tessaline
