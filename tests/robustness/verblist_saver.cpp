// Saves the verb list again and again through the trainer's own save, in the
// folder given, alternating between the lists A and B, until it is killed.
// After each finished save it prints "saved A" or "saved B".
#include "tests/robustness/SaverLists.h"
#include "trainer/CMorvadoView.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2 || ::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: verblist_saver <folder>\n");
        return 2;
    }
    CMorvadoView a;
    CMorvadoView b;
    a.m_verbs.Clear();
    b.m_verbs.Clear();
    FillSaverList('A', a.m_verbs);
    FillSaverList('B', b.m_verbs);
    for (;;) {
        for (CMorvadoView* view : {&a, &b}) {
            if (!view->SaveVerbList())
                return 1;
            std::printf("saved %c\n", view == &a ? 'A' : 'B');
            std::fflush(stdout);
        }
    }
}
