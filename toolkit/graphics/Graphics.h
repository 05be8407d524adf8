// Everything of the drawing toolkit in one include.
#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/graphics/MulDiv.h"
#include "toolkit/graphics/Types.h"
