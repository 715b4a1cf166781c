// The windows' icon, made from the icon's pixels.
#pragma once

#include <QIcon>

#include "picture/icon.h"

// An empty icon when the image has no pixels.
QIcon IconFromImage(const IconImage& image);
