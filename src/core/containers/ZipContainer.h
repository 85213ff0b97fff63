#pragma once
// The zip and gzip container functions in one include.

#include "core/containers/ContainerUnpacking.h"
#include "core/containers/GzipFile.h"
#include "core/containers/PacRecord.h"
#include "core/containers/ZipExtraction.h"
#include "core/containers/ZipLimits.h"
#include "core/containers/ZipWriting.h"
