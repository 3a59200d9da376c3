// Saves the verb list again and again through the trainer's own save, in the
// folder given, alternating between the lists A and B, until it is killed.
// After each finished save it prints "saved A" or "saved B".
#include "tests/robustness/SaverLists.h"
#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2 || ::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: verblist_saver <folder>\n");
        return 2;
    }
    VerbList a;
    VerbList b;
    FillSaverList('A', a);
    FillSaverList('B', b);
    FileListKeeper keeper(kVerbListFileName);
    for (;;) {
        for (const VerbList* list : {&a, &b}) {
            if (keeper.Save(*list).kind != KeepOutcome::Saved)
                return 1;
            std::printf("saved %c\n", list == &a ? 'A' : 'B');
            std::fflush(stdout);
        }
    }
}
