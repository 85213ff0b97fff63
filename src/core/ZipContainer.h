#pragma once
// The zip and gzip container functions in one include.

#include "core/ContainerUnpacking.h"
#include "core/GzipFile.h"
#include "core/PacRecord.h"
#include "core/ZipExtraction.h"
#include "core/ZipLimits.h"
#include "core/ZipWriting.h"
