#pragma once
// Unicode normalisation of UTF-8 text.

#include <string>

// The text in Unicode Normalization Form C (composed characters), as UTF-8, however long.
// Every byte takes part, a zero byte included. Text that is not valid UTF-8 is returned
// unchanged rather than with replacement characters, so that no byte is lost.
std::string NormalizeUTF8ToNFC(const std::string& utf8);
