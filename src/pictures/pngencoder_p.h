#ifndef PNGENCODER_P_H
#define PNGENCODER_P_H

#include "pictures/pngencoder.h"

#include <QImage>

namespace PngEncoding {

/// PngEncoder::encode() of a picture the library made and hands over: where
/// nothing else holds its pixels they are used as the encoder's working
/// memory (rows filtered in place) and freed as soon as they are done with,
/// so a large picture costs little more than itself. Never for a picture on
/// memory of someone else's (a QImage made on a buffer).
KELVANE_INTERNAL_EXPORT QByteArray encodeOwned(QImage&& picture, PngCompression compression);

} // namespace PngEncoding

#endif
