// The command line of gradfill-render:
//
//   gradfill-render [NAME=VALUE ...] -o FILE
//   gradfill-render --help
//
// NAME is Width, Height or one of the panel's own published properties; VALUE
// is written as in a stored layout (clYellow, gtRadial, True, -3, $00FFFF,
// 0x00FFFF). The assignments keep their order. Anything malformed throws
// EUsageError with a one-line message naming the argument.
#pragma once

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

struct TRenderArguments {
    bool help = false;
    std::vector<TAssignment> assignments;
    std::string output;
};

// The names an assignment may use, in the panel's declaration order.
std::span<const char* const> SettableNames();

TRenderArguments ParseRenderArguments(std::span<const std::string> args);

} // namespace qel::render
