#pragma once
// The file-name, path and folder functions in one include.

#include "core/FileChecks.h"
#include "core/FileOperations.h"
#include "core/FileSearch.h"
#include "core/FolderOperations.h"
#include "core/NetworkFolder.h"
#include "core/PathText.h"
