// The trainer's model opens no file: tasks, checks and the schedule of
// "Schwächen üben" work in memory, even with a progress file beside it.
// This program puts its own open functions in front of the C library's
// (a program's own definitions come first for every library it loads) and
// counts the files opened while the model works.
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextHelpers.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/practice/Progress.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QTest>

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <vector>

namespace {

bool g_counting = false;
std::vector<std::string> g_opened;

void Note(const char* path)
{
    if (g_counting)
        g_opened.emplace_back(path ? path : "");
}

template <typename Function> Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    Note(path);
    return Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    Note(path);
    return Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    Note(path);
    return Next<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode)
{
    Note(path);
    return Next<FILE* (*)(const char*, const char*)>("fopen")(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    Note(path);
    return Next<FILE* (*)(const char*, const char*)>("fopen64")(path, mode);
}

} // extern "C"

class TestModelFiles : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        g_opened.clear();
        g_counting = false;
    }

    // The seam itself: opening the progress file is seen.
    void openingIsCounted()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        WriteBytes(folder.FilePath(QString::fromLatin1(kProgressFileName)), "cell a 1 1 0 0 2 0 2026-12-01\r\n");
        g_counting = true;
        Progress progress;
        ReadProgressFile(kProgressFileName, progress);
        g_counting = false;
        QCOMPARE(g_opened.size(), 1u);
    }

    // Tasks posed and checked, for one verb and mixed verbs, with and
    // without "Schwächen üben", beside a progress file: no file is opened.
    void modelOpensNoFile()
    {
        ScratchFolder folder;
        QVERIFY(folder.IsValid());
        WriteBytes(folder.FilePath(QString::fromLatin1(kProgressFileName)),
                   "cell a 1 1 0 0 2 0 2026-12-01\r\nmem 1 1 0 0 1 20437 1 0 amare\r\n");

        Trainer trainer(CRandom(3));
        trainer.LoadVerbs([](VerbList& verbs) { ParseVerbList("amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n", verbs); });
        PracticeChoice choice;
        g_counting = true;
        for (const bool drill : {false, true}) {
            for (const bool mixed : {false, true}) {
                choice.SetDrillWeakForms(drill);
                choice.Set(PracticeChoice::Option::kChangeVerb, mixed);
                trainer.SetPracticeChoice(choice);
                for (int task = 0; task < 20; ++task) {
                    const TaskOutcome posed = trainer.NewTask(trainer.CurrentVerb());
                    QVERIFY(posed.posed);
                    const FormOutcome right = ConjugateVerb(trainer.CurrentVerb(), trainer.Task());
                    trainer.ShowSolution(trainer.CurrentVerb(), task % 3 ? right.form.value_or("") : "falsch");
                }
            }
        }
        g_counting = false;
        QVERIFY2(g_opened.empty(), g_opened.empty() ? "" : g_opened.front().c_str());
        QVERIFY(!trainer.Schedule().Empty());
    }
};

QTEST_GUILESS_MAIN(TestModelFiles)
#include "tst_model_files.moc"
