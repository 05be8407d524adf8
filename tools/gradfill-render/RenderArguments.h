// The command line of gradfill-render:
//
//   gradfill-render [NAME=VALUE ...] -o FILE
//   gradfill-render [NAME=VALUE ...] --format png|ppm -o FILE
//   gradfill-render --help | --version | --list
//
// NAME is Width, Height or one of the panel's own published properties; VALUE
// is written as in a stored layout (clYellow, gtRadial, True, -3, $00FFFF,
// 0x00FFFF), and a colour also as #RRGGBB (red first, as on the web). An
// enumerated property takes only its names: a number, which a stored layout
// holds only for a value without a name, is refused. The assignments keep
// their order.
//
// FILE "-" is standard output. The image format is the one FILE's name ends
// in (.png or .ppm, in any case) or the one --format gives; PNG for "-"
// without --format. A name ending in anything else, or a --format that
// disagrees with the name, is refused. Anything malformed throws EUsageError
// with a one-line message naming the argument.
#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/streaming/PropertyRegistry.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel::render {

class EUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TAssignment {
    std::string name;
    TLayoutValue value;
};

enum class TRenderMode { Render, Help, Version, List };

struct TRenderArguments {
    TRenderMode mode = TRenderMode::Render;
    std::vector<TAssignment> assignments;
    std::string output;
    TImageFormat format = TImageFormat::Png;
};

// The names an assignment may use, in the panel's declaration order.
std::span<const char* const> SettableNames();

// The registered description of a settable property.
const TPropertyInfo& SettableProperty(const std::string& name);

TRenderArguments ParseRenderArguments(std::span<const std::string> args);

} // namespace qel::render
