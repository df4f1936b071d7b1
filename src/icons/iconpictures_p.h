#ifndef ICONPICTURES_P_H
#define ICONPICTURES_P_H

#include "kelvane_export.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

/// The pictures the icon sets draw from their square source: fitted into a
/// box on a canvas, laid on a colour or a covering picture, cut round,
/// reduced to a silhouette or to grey. Every one goes through PictureCache,
/// so sets that ask for the same picture share it.
namespace IconPictures {

/// \a picture scaled into a \a box square and centred on a transparent
/// \a canvas square.
KELVANE_INTERNAL_EXPORT QPixmap inBox(const QPixmap& picture, int canvas, int box);

/// \a picture scaled into \a box, keeping its shape, and centred on a
/// \a canvas filled with \a fill (transparent for an invalid colour).
KELVANE_INTERNAL_EXPORT QPixmap onPlate(const QPixmap& picture, const QSize& canvas, const QSize& box,
                                        const QColor& fill);

/// \a picture scaled to cover a \a side square and cut to it, evenly on
/// both sides of the part that stands out.
KELVANE_INTERNAL_EXPORT QPixmap covering(const QPixmap& picture, int side);

/// \a picture fitted to a \a side square over \a background: a colour, or,
/// when \a cover is given, that picture scaled to cover a \a coverSide
/// square centred on the canvas (its outer part is cut off).
KELVANE_INTERNAL_EXPORT QPixmap onBackground(const QPixmap& picture, int side, const QColor& background,
                                             const QPixmap& cover = QPixmap(), int coverSide = 0);

/// \a picture cut to the circle that touches its sides; transparent outside.
KELVANE_INTERNAL_EXPORT QPixmap round(const QPixmap& picture);

/// \a picture in \a color, keeping only its transparency: the form a
/// system tints with its own colours.
KELVANE_INTERNAL_EXPORT QPixmap silhouette(const QPixmap& picture, const QColor& color = Qt::white);

/// \a picture in shades of grey by its luminance, transparency kept.
KELVANE_INTERNAL_EXPORT QPixmap greyscale(const QPixmap& picture);

/// \a picture on \a background without an alpha channel (PictureRules::withoutAlpha).
KELVANE_INTERNAL_EXPORT QPixmap opaque(const QPixmap& picture, const QColor& background);

/// How far from the centre the visible part of \a picture reaches, as a
/// share of its side: 0.5 for a picture that touches the middle of a side,
/// about 0.707 for one whose corners are painted, 0 for a transparent one.
KELVANE_INTERNAL_EXPORT double reach(const QPixmap& picture);

/// \a picture on a \a side square of \a background, as large as it can be
/// with everything visible of it inside the circle around the centre whose
/// radius is \a radiusShare of the side (the safe zone of maskable icons).
KELVANE_INTERNAL_EXPORT QPixmap inCircle(const QPixmap& picture, int side, double radiusShare,
                                         const QColor& background);

/// The name a colour has in the cache's recipes.
QString colorKey(const QColor& color);

} // namespace IconPictures

#endif
