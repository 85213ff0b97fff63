// qorhost: the reference host application of QorScene.
#include "core/system/QorSceneVersion.h"

#include <cstdio>
#include <cstring>

namespace {

void PrintUsage()
{
    std::printf("usage: qorhost --version\n");
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("qorhost %s\n", Tessaline::GetQorSceneVersion());
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            PrintUsage();
            return 0;
        }
        std::fprintf(stderr, "qorhost: unknown argument '%s'\n", argv[i]);
        PrintUsage();
        return 2;
    }
    PrintUsage();
    return 0;
}
