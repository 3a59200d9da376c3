// morvado-seed <file>: writes the starter verb list to <file> in the trainer's
// own format, unless <file> already exists. Used by the launcher on a first run.
#include "resources/StarterVerbs.h"
#include "trainer/verbs/VerbListFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: morvado-seed <file>\n");
        return 2;
    }
    std::error_code error;
    if (std::filesystem::exists(argv[1], error))
        return 0;
    VerbList list;
    for (const VerbEntry& verb : StarterVerbs())
        list.Append(verb);
    const SaveResult saved = WriteVerbListFile(argv[1], list);
    if (!saved) {
        std::fprintf(stderr, "morvado-seed: %s: %s\n", argv[1], std::strerror(saved.error));
        return 1;
    }
    return 0;
}
