#pragma once
// The file-name, path and folder functions in one include.

#include "core/files/FileChecks.h"
#include "core/files/FileOperations.h"
#include "core/files/FileSearch.h"
#include "core/files/FolderOperations.h"
#include "core/files/NetworkFolder.h"
#include "core/files/PathText.h"
