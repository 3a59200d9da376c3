// The file dialogs as the trainer shows them cannot destroy anything: the
// Delete key on a chosen file or folder, and the context menu's entries,
// leave the folder as it was. Only ever in a throw-away folder.
#include "qt/platform/AfxDialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTemporaryDir>
#include <QtTest>

class TestFileDialogs : public QObject {
    Q_OBJECT

private slots:
    void deleteKeyDeletesNothing_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("open, a file") << true << "Liste.txt";
        QTest::newRow("open, a folder") << true << "Latein";
        QTest::newRow("save, a file") << false << "Liste.txt";
        QTest::newRow("save, a folder") << false << "Latein";
    }

    void deleteKeyDeletesNothing()
    {
        QFETCH(bool, open);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("Latein/Verben"));
        QFile file(folder.filePath("Liste.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QFileDialog dialog(nullptr, "Verbliste", folder.path(), "Textdateien (*.txt);;Alle Dateien (*)");
        PrepareFileDialog(dialog, open);
        // Qt's own dialog: a dialog of the desktop would not be found here.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* model = dialog.findChild<QFileSystemModel*>();
        QVERIFY(model);
        QTRY_VERIFY(model->index(folder.filePath(chosen)).isValid());
        // Whichever view shows the folder, list or details.
        for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || view->model() != dialog.findChild<QAbstractItemView*>("listView")->model())
                continue;
            const QModelIndex index = model->index(folder.filePath(chosen));
            view->setCurrentIndex(index);
            view->setFocus();
            // A confirmation the dialog asks is answered with yes, as a
            // hurried learner would.
            QTimer answer;
            connect(&answer, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                        yes->click();
            });
            answer.start(20);
            QTest::keyClick(view, Qt::Key_Delete);
            QTest::qWait(100);
        }
        const QList<QAction*> actions = dialog.findChildren<QAction*>();
        const bool deleteOffered = std::any_of(actions.cbegin(), actions.cend(), [](QAction* action) {
            return action->objectName() == "qt_delete_action" && action->isVisible();
        });
        dialog.close();
        QVERIFY(QFileInfo::exists(folder.filePath("Liste.txt")));
        QVERIFY(QFileInfo::exists(folder.filePath("Latein/Verben")));
        QVERIFY(!deleteOffered || open);
        // Read-only to open: no new folder either.
        if (open)
            QVERIFY(dialog.testOption(QFileDialog::ReadOnly));
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
