#ifndef CONTACTSHEET_H
#define CONTACTSHEET_H

#include <QImage>
#include <QString>
#include <QStringList>

/// A contact sheet of a set of written files, so that a person can check a
/// whole set at a glance: every picture as a thumbnail on a checkerboard
/// (which shows where it is transparent), labelled with its folder, name and size;
/// files that hold no picture (Contents.json) as a tile of their first lines.
///
/// The layout is fixed, so the sheet's size follows from the number of
/// tiles: a title band, then rows of at most maxColumns cells, every cell
/// and the sheet's edges set apart by spacing.
class ContactSheet
{
public:
    static constexpr int thumbnailSide = 96;
    static constexpr int cellWidth = 112;
    static constexpr int cellHeight = 148;
    static constexpr int spacing = 8;
    static constexpr int titleHeight = 32;
    static constexpr int maxColumns = 10;

    /// \a root is the folder the labels are relative to.
    ContactSheet(const QString& title, const QString& root);

    void addFile(const QString& path);
    int tileCount() const { return m_files.size(); }

    /// The sheet's size for \a tiles tiles.
    static QSize sheetSize(int tiles);

    QImage render() const;
    /// Writes the sheet as PNG; on failure \a reason says why.
    bool write(const QString& path, QString* reason) const;

private:
    void drawTile(class QPainter& painter, const QRect& cell, const QString& path) const;

    QString m_title;
    QString m_root;
    QStringList m_files;
};

#endif
