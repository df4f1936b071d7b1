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
/// cells: a title band, then rows of at most maxColumns cells, every cell
/// and the sheet's edges set apart by spacing.
///
/// A dark variant stands right after its light counterpart, in the same
/// row: "splash_icon_dark.png" after "splash_icon.png",
/// "mipmap-night-hdpi/splash.png" after "mipmap-hdpi/splash.png",
/// "Image-dark@2x.png" after "Image@2x.png". A pair that would start in a
/// row's last cell starts the next row instead, leaving that cell empty.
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

    /// The sheet's size for \a cells cells.
    static QSize sheetSize(int cells);

    /// The files in the order of their cells, with an empty string for a
    /// cell left empty.
    QStringList cells() const;

    /// The file among \a files that \a path is the dark variant of, going
    /// by their names; an empty string when there is none.
    static QString lightCounterpart(const QString& path, const QStringList& files);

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
