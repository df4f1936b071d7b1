#include "contactsheet.h"

#include "assetfile.h"

#include "pictures/pngencoder.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QColor sheetColor(0x2b, 0x2d, 0x30);
const QColor titleColor(0xf0, 0xf0, 0xf0);
const QColor nameColor(0xe6, 0xe6, 0xe6);
const QColor detailColor(0x9a, 0xa0, 0xa6);
const QColor frameColor(0x4a, 0x4d, 0x52);
const QColor lightSquare(0xff, 0xff, 0xff);
const QColor darkSquare(0xcc, 0xcc, 0xcc);
const QColor paperColor(0xf4, 0xf1, 0xe8);
const QColor inkColor(0x3a, 0x3a, 0x3a);
const int squareSide = 8;
const int lineHeight = 14;

void drawCheckerboard(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, lightSquare);
    for (int y = area.top(); y <= area.bottom(); y += squareSide) {
        for (int x = area.left(); x <= area.right(); x += squareSide) {
            if (((x - area.left()) / squareSide + (y - area.top()) / squareSide) % 2)
                painter.fillRect(QRect(x, y, squareSide, squareSide).intersected(area), darkSquare);
        }
    }
}

// Small pictures are enlarged without smoothing, so their pixels stay
// visible; large ones are reduced smoothly.
QImage thumbnail(const QImage& picture)
{
    const QSize fitted = picture.size().scaled(ContactSheet::thumbnailSide, ContactSheet::thumbnailSide,
                                               Qt::KeepAspectRatio);
    const Qt::TransformationMode mode =
        fitted.width() > picture.width() ? Qt::FastTransformation : Qt::SmoothTransformation;
    return picture.scaled(fitted.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, mode);
}

// The first and the last folder tell most ("icons/.../mipmap-hdpi/"); the
// ones between go first when the label is too long.
QString elidedFolder(const QString& folder, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(folder) <= width)
        return folder;
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString ellipsis(QChar(0x2026));
    if (parts.size() > 2) {
        const QString shortened = parts.first() + QLatin1Char('/') + ellipsis + QLatin1Char('/') + parts.last() + QLatin1Char('/');
        if (metrics.horizontalAdvance(shortened) <= width)
            return shortened;
    }
    return metrics.elidedText(folder, Qt::ElideLeft, width);
}

QFont labelFont(int pixelSize, QFontDatabase::SystemFont kind = QFontDatabase::GeneralFont)
{
    QFont font = QFontDatabase::systemFont(kind);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

ContactSheet::ContactSheet(const QString& title, const QString& root)
    : m_title(title)
    , m_root(root)
{
}

void ContactSheet::addFile(const QString& path)
{
    m_files << path;
}

QSize ContactSheet::sheetSize(int cells)
{
    const int columns = qBound(1, cells, maxColumns);
    const int rows = (cells + maxColumns - 1) / maxColumns;
    return QSize(spacing + columns * (cellWidth + spacing), titleHeight + spacing + rows * (cellHeight + spacing));
}

QString ContactSheet::lightCounterpart(const QString& path, const QStringList& files)
{
    // "dark" or "night" as a word of a name: after a dash or an underscore,
    // before a dash, an underscore, a dot, a scale ("@2x") or the end of a
    // folder's name. The word and the separator before it go; each such
    // word is tried on its own, since a folder above may have one too.
    static const QRegularExpression variant(QStringLiteral("[-_](?:dark|night)(?=[-_.@/]|$)"));
    QRegularExpressionMatchIterator matches = variant.globalMatch(path);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString light = QString(path).remove(match.capturedStart(), match.capturedLength());
        if (files.contains(light))
            return light;
    }
    return QString();
}

QStringList ContactSheet::cells() const
{
    // Dark variants whose light file is on the sheet move behind it.
    QHash<QString, QStringList> variants;
    QStringList order;
    for (const QString& file : m_files) {
        const QString light = lightCounterpart(file, m_files);
        if (!light.isEmpty())
            variants[light] << file;
        else
            order << file;
    }

    QStringList cells;
    for (const QString& file : qAsConst(order)) {
        const QStringList& dark = variants.value(file);
        // A pair starts where it fits in one row.
        const int column = cells.size() % maxColumns;
        if (!dark.isEmpty() && column + 1 + dark.size() > maxColumns && 1 + dark.size() <= maxColumns) {
            for (int i = column; i < maxColumns; ++i)
                cells << QString();
        }
        cells << file << dark;
    }
    return cells;
}

QImage ContactSheet::render() const
{
    const QStringList files = cells();
    QImage sheet(sheetSize(files.size()), QImage::Format_RGB32);
    sheet.fill(sheetColor);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setFont(labelFont(14));
    painter.setPen(titleColor);
    const QRect titleArea(spacing, 0, sheet.width() - 2 * spacing, titleHeight);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_title, Qt::ElideMiddle, titleArea.width()));

    for (int i = 0; i < files.size(); ++i) {
        if (files.at(i).isEmpty())
            continue;
        const int column = i % maxColumns;
        const int row = i / maxColumns;
        const QRect cell(spacing + column * (cellWidth + spacing),
                         titleHeight + spacing + row * (cellHeight + spacing), cellWidth, cellHeight);
        drawTile(painter, cell, files.at(i));
    }
    painter.end();
    return sheet;
}

void ContactSheet::drawTile(QPainter& painter, const QRect& cell, const QString& path) const
{
    const QRect box(cell.left() + (cellWidth - thumbnailSide) / 2, cell.top(), thumbnailSide, thumbnailSide);
    painter.setPen(frameColor);
    painter.drawRect(box.adjusted(-1, -1, 0, 0));

    const AssetFile file = AssetFile::inspect(path);
    QImage picture = file.isPicture() ? AssetFile::largestPicture(path) : QImage();
    // Qt's readers take "@2x" in a file name for a pixel ratio, which would
    // draw the thumbnail at a fraction of its size; every pixel counts here.
    picture.setDevicePixelRatio(1.0);
    if (!picture.isNull()) {
        const QImage small = thumbnail(picture);
        const QRect area(box.left() + (box.width() - small.width()) / 2,
                         box.top() + (box.height() - small.height()) / 2, small.width(), small.height());
        drawCheckerboard(painter, area);
        painter.drawImage(area.topLeft(), small);
    } else {
        // No picture to show: the first lines of the file stand in for it.
        painter.fillRect(box, paperColor);
        QFile text(path);
        QStringList lines;
        if (text.open(QIODevice::ReadOnly)) {
            for (int i = 0; i < 12 && !text.atEnd(); ++i)
                lines << QString::fromUtf8(text.readLine(200)).trimmed();
        }
        painter.save();
        painter.setClipRect(box.adjusted(3, 3, -3, -3));
        painter.setFont(labelFont(7, QFontDatabase::FixedFont));
        painter.setPen(inkColor);
        painter.drawText(box.adjusted(4, 3, -3, -3), Qt::AlignLeft | Qt::AlignTop, lines.join(QLatin1Char('\n')));
        painter.restore();
    }

    const QString relative = QDir(m_root).relativeFilePath(path);
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash > 0 ? relative.left(slash + 1) : QString();
    const QString name = relative.mid(slash + 1);
    QRect line(cell.left(), box.bottom() + 5, cellWidth, lineHeight);
    painter.setFont(labelFont(9));
    painter.setPen(detailColor);
    painter.drawText(line, Qt::AlignCenter, elidedFolder(folder, painter.fontMetrics(), cellWidth));
    line.translate(0, lineHeight);
    painter.setFont(labelFont(10));
    painter.setPen(nameColor);
    painter.drawText(line, Qt::AlignCenter, painter.fontMetrics().elidedText(name, Qt::ElideMiddle, cellWidth));
    line.translate(0, lineHeight);
    painter.setPen(detailColor);
    painter.drawText(line, Qt::AlignCenter, file.summary());
}

bool ContactSheet::write(const QString& path, QString* reason) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    // The sheet is mostly flat colour: the strongest compression costs
    // little time and keeps it small enough to keep beside the sources.
    const QByteArray png = PngEncoder::encode(render(), PngCompression::Small);
    if (png.isEmpty()) {
        *reason = QStringLiteral("the sheet cannot be encoded as png");
        file.cancelWriting();
        return false;
    }
    if (file.write(png) != png.size()) {
        *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
