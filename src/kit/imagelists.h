#pragma once
#include "core/look/imageid.h"

#include <QIcon>
#include <QList>
#include <QSize>

namespace kovr {

// The main window's two picture lists, drawn from the kit's SVG resources.
// The icons are made once and kept; a QGuiApplication must exist.

// ImageMenu: menu pictures, help-button glyphs and the notation-group pictures.
// A null icon for None and any value that has no picture.
QIcon MenuImage(ImageId id);
int MenuImageCount();

// ImageBalls: 0 a switch that is off, 1 a switch that is on; null otherwise.
QIcon BallImage(int index);

// A picture of the resources drawn at whatever size is asked for, through
// the SVG library directly (no icon-engine plugin to load); null when the
// file does not exist. The sizes of drawAhead (device pixels) are drawn at
// once on a thread of their own, for a picture needed soon.
QIcon IconFromSvg(const QString &path, const QList<QSize> &drawAhead = {});

} // namespace kovr
