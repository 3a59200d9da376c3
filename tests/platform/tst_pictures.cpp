// The pictures: the icons, as installed for the desktop's icon theme, are
// transparent outside the shield, so that a dock or a menu shows its own
// ground around it; the window's icon has the small sizes; the form's and the
// splash windows' pictures, as compiled into the program, are opaque.
#include "qt/platform/AfxResources.h"
#include "core/resources/ResourceIds.h"

#include <QImage>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void iconTransparentOutsideShield_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }

    void iconTransparentOutsideShield()
    {
        QFETCH(int, size);
        const QImage icon(QStringLiteral(MORVADO_PICTURES "/icon%1-%2.png").arg(IDR_MAINFRAME).arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        const int last = size - 1;
        // The shield's pointed foot leaves the lower corners empty, its top
        // the upper ones.
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        // The boss at the shield's middle is fully opaque.
        QCOMPARE(qAlpha(icon.pixel(size / 2, size * 45 / 100)), 255);
    }

    void windowIconSmallSizes()
    {
        QCOMPARE(LoadIconResource(IDR_MAINFRAME).availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    }

    void otherPicturesOpaque_data()
    {
        QTest::addColumn<int>("bitmap");
        QTest::newRow("start picture") << int(IDB_SPLASH);
        QTest::newRow("check") << int(IDB_CHECK);
        QTest::newRow("cross") << int(IDB_CROSS);
        QTest::newRow("banner") << int(IDB_BANNER);
        QTest::newRow("exit picture") << int(IDB_EXIT_SPLASH);
    }

    void otherPicturesOpaque()
    {
        QFETCH(int, bitmap);
        const QPixmap picture = LoadBitmapResource(bitmap);
        QVERIFY(!picture.isNull());
        QVERIFY(!picture.hasAlphaChannel());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
