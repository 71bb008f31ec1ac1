/*
 * Checks that ImageList has a picture for each listed toolbar key at 20 and 30 pixels, and that it
 * answers an unknown key with null results instead of failing. The shared key list feeds both a
 * data-driven test, with one row per key and size, and a loop that compares the pictures with each
 * other. An alpha count catches pictures that exist but are blank or solid. The tests share no
 * ImageList, so they can run in any order.
 */
#include "common/ui/imagelist.h"

#include <QImage>
#include <QTest>

using namespace tarvin;

namespace {

// Every image key that a screen's toolbar uses.
const QStringList imageKeys{
    QStringLiteral("back"),        QStringLiteral("main"),         QStringLiteral("next"),
    QStringLiteral("preview"),     QStringLiteral("help"),         QStringLiteral("ds_add"),
    QStringLiteral("ds_del"),      QStringLiteral("excel"),        QStringLiteral("undo"),
    QStringLiteral("profile"),     QStringLiteral("sort1bis"),     QStringLiteral("tback"),
    QStringLiteral("tnext"),       QStringLiteral("ds_start"),     QStringLiteral("ds_back"),
    QStringLiteral("ds_next"),     QStringLiteral("ds_end"),       QStringLiteral("auto"),
    QStringLiteral("prozenteingabe"), QStringLiteral("tab_max_best"), QStringLiteral("sprg1"),
    QStringLiteral("sprg2"),       QStringLiteral("sprg3"),        QStringLiteral("peripherie"),
    QStringLiteral("zuordnung"),   QStringLiteral("kunst1"),       QStringLiteral("mb"),
    QStringLiteral("zusatz"),      QStringLiteral("verpackung"),   QStringLiteral("fertigung"),
    QStringLiteral("fertigung_m"), QStringLiteral("fertigung_p"),
};

// Share of the picture's pixels that are not transparent.
double coverage(const QImage &image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    // The cast makes this a floating-point division; an image without pixels would give NaN, which
    // fails the caller's limits.
    return double(opaque) / (image.width() * image.height());
}

} // namespace

class TestImageList : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyHasAPictureInBothSizes_data();
    void everyKeyHasAPictureInBothSizes();
    void picturesDifferFromEachOther();
    void sizeByToolbarIconSize();
    void unknownKey();
};

void TestImageList::everyKeyHasAPictureInBothSizes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    for (const QString &key : imageKeys)
        for (int size : {20, 30})
            QTest::addRow("%s %d", qPrintable(key), size) << key << size;
}

void TestImageList::everyKeyHasAPictureInBothSizes()
{
    QFETCH(QString, key);
    QFETCH(int, size);
    const ImageList images(size);
    QVERIFY(images.contains(key));
    const QPixmap pixmap = images.image(key);
    QVERIFY(!pixmap.isNull());
    // Compares in device-independent pixels, so a pixmap drawn at ratio 2, 40 pixels wide for size
    // 20, still passes.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(size, size));
    const double covered = coverage(pixmap.toImage());
    // At size 20 and ratio 1 there are 400 pixels, so more than 48 and fewer than 380 must be
    // opaque.
    QVERIFY2(covered > 0.12 && covered < 0.95, qPrintable(QString::number(covered)));
    QVERIFY(!images.icon(key).isNull());
}

void TestImageList::picturesDifferFromEachOther()
{
    const ImageList images(30);
    QHash<QByteArray, QString> seen;
    for (const QString &key : imageKeys) {
        // One fixed format makes the raw bytes comparable, and at 4 bytes per pixel the rows have
        // no padding that could differ between equal pictures.
        const QImage image = images.image(key).toImage().convertToFormat(QImage::Format_ARGB32);
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        QVERIFY2(!seen.contains(bits), qPrintable(key + QStringLiteral(" looks like ") + seen.value(bits)));
        seen.insert(bits, key);
    }
}

void TestImageList::sizeByToolbarIconSize()
{
    QCOMPARE(ImageList::forToolbarIconSize(1).pixelSize(), 30);
    QCOMPARE(ImageList::forToolbarIconSize(0).pixelSize(), 20);
}

void TestImageList::unknownKey()
{
    const ImageList images(20);
    QVERIFY(!images.contains(QStringLiteral("no_such_image")));
    QVERIFY(!images.contains(QString()));
    QVERIFY(images.image(QStringLiteral("no_such_image")).isNull());
    QVERIFY(images.icon(QStringLiteral("no_such_image")).isNull());
}

QTEST_MAIN(TestImageList)
#include "tst_imagelist.moc"
