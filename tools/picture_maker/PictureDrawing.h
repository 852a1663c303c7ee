#pragma once

#include "engine/render/Picture.h"
#include "tools/picture_maker/PictureDescription.h"

// Draws every layer of the description over a clear picture of its size.
engine::Picture DrawPicture(const PictureDescription& description);
