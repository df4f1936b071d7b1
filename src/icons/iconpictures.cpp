/*
 * Derives the icon sets' pictures from a source pixmap: boxed, laid on colours or covers, cut
 * round, recoloured, greyed, made opaque or fitted inside a circle. Each function builds a recipe
 * string from the values its drawing uses and passes the source, the recipe and a drawing lambda
 * to PictureCache::derived. Scaling goes through PictureCache::scaled and centring through
 * PictureRules. onPlate, covering, onBackground and inCircle return a null pixmap when a scaling
 * step fails.
 */
#include "icons/iconpictures_p.h"

#include "pictures/picturecache.h"
#include "pictures/picturerules_p.h"

#include <QImage>
#include <QPainter>

#include <cmath>

// Each picture is kept under a recipe made of the steps and values that
// drew it, so two requests share a picture only when they would draw the
// same one.

QString IconPictures::colorKey(const QColor& color)
{
    // The hex ARGB value keeps alpha, so colours that differ only in transparency get different
    // keys; opaque red gives "ffff0000".
    return color.isValid() ? QString::number(color.rgba(), 16) : QStringLiteral("invalid");
}

QPixmap IconPictures::inBox(const QPixmap& picture, int canvas, int box)
{
    return onPlate(picture, QSize(canvas, canvas), QSize(box, box), Qt::transparent);
}

QPixmap IconPictures::onPlate(const QPixmap& picture, const QSize& canvas, const QSize& box, const QColor& fill)
{
    // An invalid fill enters the recipe as transparent, so it shares the picture of a transparent
    // fill, which is drawn the same way.
    const QString recipe = QStringLiteral("%1x%2 in %3x%4 on %5")
                               .arg(box.width())
                               .arg(box.height())
                               .arg(canvas.width())
                               .arg(canvas.height())
                               .arg(colorKey(fill.isValid() ? fill : QColor(Qt::transparent)));
    // A fill with alpha 0 also counts as clear, so it gets a transparent canvas and can take the
    // shortcut below.
    const bool clear = !fill.isValid() || fill.alpha() == 0;
    const QPixmap fitted = PictureCache::scaled(picture, box);
    // A picture that fills a clear canvas is the canvas: the same picture,
    // shared with every set that shows that size.
    if (clear && fitted.size() == canvas)
        return fitted;
    // fitted is scaled before the lambda because the shortcut needs its size; the lambda uses it
    // by reference, and a null fitted yields a null picture.
    return PictureCache::derived(picture, recipe, [&] {
        if (fitted.isNull())
            return QPixmap();
        return PictureRules::drawCentred(canvas, clear ? QColor(Qt::transparent) : fill, fitted);
    });
}

QPixmap IconPictures::covering(const QPixmap& picture, int side)
{
    return PictureCache::derived(picture, QStringLiteral("covering %1").arg(side), [&] {
        const QSize size(side, side);
        // Expanding makes the result at least side in both directions: a 400x200 source at side
        // 100 becomes 200x100, and centring on a 100x100 canvas cuts 50 pixels off each end.
        const QPixmap scaled =
            PictureRules::scaledFor(picture, size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        if (scaled.isNull())
            return QPixmap();
        if (scaled.size() == size)
            return scaled;
        return PictureRules::drawCentred(size, Qt::transparent, scaled);
    });
}

QPixmap IconPictures::onBackground(const QPixmap& picture, int side, const QColor& background, const QPixmap& cover,
                                   int coverSide)
{
    // The cover enters the recipe by its cacheKey and coverSide, so a different cover or cover
    // size draws a new picture.
    const QString recipe = cover.isNull()
                               ? QStringLiteral("%1 on %2").arg(side).arg(colorKey(background))
                               : QStringLiteral("%1 on %2 over %3 at %4")
                                     .arg(side)
                                     .arg(colorKey(background))
                                     .arg(cover.cacheKey())
                                     .arg(coverSide);
    return PictureCache::derived(picture, recipe, [&] {
        const QPixmap fitted = PictureCache::scaled(picture, QSize(side, side));
        const QPixmap covered = cover.isNull() ? QPixmap() : covering(cover, coverSide);
        const QSize size(side, side);
        QPixmap canvas = PictureRules::filledCanvas(size, background);
        // If any part is missing, including a cover that could not be scaled, the result is null
        // rather than partly drawn.
        if (canvas.isNull() || fitted.isNull() || (!cover.isNull() && covered.isNull()))
            return QPixmap();
        QPainter painter(&canvas);
        if (!covered.isNull())
            PictureRules::drawCentred(painter, size, covered);
        PictureRules::drawCentred(painter, size, fitted);
        painter.end();
        return canvas;
    });
}

QPixmap IconPictures::round(const QPixmap& picture)
{
    return PictureCache::derived(picture, QStringLiteral("round"), [&] {
        QPixmap cut(picture.size());
        cut.fill(Qt::transparent);
        QPainter painter(&cut);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The brush tiles the picture from the origin, so filling the inscribed ellipse keeps the
        // picture in place inside and transparent outside; a non-square picture gives an ellipse.
        painter.setBrush(QBrush(picture));
        painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(picture.size())));
        painter.end();
        return cut;
    });
}

QPixmap IconPictures::silhouette(const QPixmap& picture, const QColor& color)
{
    return PictureCache::derived(picture, QStringLiteral("silhouette %1").arg(colorKey(color)), [&] {
        QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb rgb = color.rgb();
        const int alpha = color.alpha();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(line[x]) * alpha / 255);
        }
        return QPixmap::fromImage(image);
    });
}

QPixmap IconPictures::greyscale(const QPixmap& picture)
{
    return PictureCache::derived(picture, QStringLiteral("greyscale"), [&] {
        QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(line[x]);
                // qGray weights red, green and blue by their share of luminance; alpha stays as it
                // was.
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
            }
        }
        return QPixmap::fromImage(image);
    });
}

QPixmap IconPictures::opaque(const QPixmap& picture, const QColor& background)
{
    return PictureCache::derived(picture, QStringLiteral("opaque on %1").arg(colorKey(background)),
                                 [&] { return PictureRules::withoutAlpha(picture, background); });
}

double IconPictures::reach(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return 0;
    const double centreX = image.width() / 2.0;
    const double centreY = image.height() / 2.0;
    double farthest = 0;
    // Per row only the outermost visible pixels count; the far corner of a
    // pixel is what reaches out.
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        while (left < image.width() && qAlpha(line[left]) == 0)
            ++left;
        if (left == image.width())
            continue;
        int right = image.width() - 1;
        // This loop needs no bound: it stops at left at the latest, which is visible.
        while (qAlpha(line[right]) == 0)
            --right;
        const double dy = qMax(std::abs(y - centreY), std::abs(y + 1 - centreY));
        // Both edges of a pixel are measured, so a fully painted 10x10 picture gives dx = dy = 5
        // in row 0, hypot 7.07, and 0.707 after dividing by the width.
        const double dx = qMax(std::abs(left - centreX), std::abs(right + 1 - centreX));
        farthest = qMax(farthest, std::hypot(dx, dy));
    }
    return farthest / image.width();
}

QPixmap IconPictures::inCircle(const QPixmap& picture, int side, double radiusShare, const QColor& background)
{
    const QString recipe = QStringLiteral("%1 in circle %2 on %3").arg(side).arg(radiusShare).arg(colorKey(background));
    return PictureCache::derived(picture, recipe, [&] {
        QPixmap canvas = PictureRules::filledCanvas(QSize(side, side), background);
        // A fully transparent or null picture has reach 0 and leaves the plain background canvas.
        const double picked = reach(picture);
        if (canvas.isNull() || picked <= 0)
            return canvas;
        // Smooth scaling spreads an edge by up to a pixel, and centring on
        // whole pixels moves it by up to half of one: two pixels to spare.
        const double room = radiusShare * side - 2.0;
        // The largest side whose reach fits in room: side 512, radiusShare 0.4 and reach 0.707
        // give room 202.8 and side 286; qBound keeps it between 1 and side.
        const int fitted = qBound(1, int(std::floor(room / picked)), side);
        const QPixmap scaled = PictureCache::scaled(picture, QSize(fitted, fitted));
        if (scaled.isNull())
            return QPixmap();
        QPainter painter(&canvas);
        PictureRules::drawCentred(painter, canvas.size(), scaled);
        painter.end();
        return canvas;
    });
}
