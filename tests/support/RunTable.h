// Runs the real morvado-table tool, whose path the test target defines as
// MORVADO_TABLE, in a folder of the test's choosing, and keeps what it said.
//
//     const TableRun run = RunTable({"--tsv", "amare", "amavi", "amatus"}, dir.path());
//     QCOMPARE(run.exitCode, 0);
//     QVERIFY(run.text.startsWith("amare\t"));
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct TableRun {
    int exitCode = -1;  // -1: it did not end, or ended by a signal
    QByteArray out;     // the standard output as bytes
    QString text;       // the same as UTF-8 text
    QString err;
};

// `outputFile`, when given, takes the standard output instead.
inline TableRun RunTable(const QStringList& arguments, const QString& folder, const QString& outputFile = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(MORVADO_TABLE), arguments);
    TableRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.text = QString::fromUtf8(run.out);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
