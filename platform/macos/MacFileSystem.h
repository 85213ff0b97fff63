#pragma once
// File-system queries: access checks, free space, file and folder sizes. Each writes a
// short diagnostic line to the debug output.

#include <QtCore/QtGlobal>

// Access checks of the real user (access(2)); false for a missing path or a null pointer.
bool IsReadablePathOnMac(const char* path);
bool IsWritablePathOnMac(const char* path);
// True only when the path is both readable and writable.
bool IsReadableWritablePathOnMac(const char* path);

// Bytes available to the user on the volume that holds "/"; 0 when it cannot be read.
qint64 getStorageFreeSpace();

// Size in bytes of the file, following symbolic links; 0 when it does not exist.
quint64 getFileSize(const char* path);

// Sum of the sizes of the regular files at any depth below the folder. Symbolic links
// below the folder are neither followed nor counted, so that a link to a file or folder
// elsewhere does not add to the sum (the folder itself may be a link). 0 for a missing folder.
qint64 getFolderSizeIncludingSubFolder(const char* folder);
