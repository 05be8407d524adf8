/// @file
/// The error of a stored layout that cannot be read or written.
///
/// Its message names the line of the layout text where the fault lies:
/// "layout line 12: unknown property 'Colour' of TGradFill". Errors of the
/// writer, which has no line, carry line 0 and a plain message.
#pragma once

#include "qel/toolkit/Export.h"

#include <stdexcept>
#include <string>

namespace qel {

/// A layout that cannot be read (ReadLayout, CreateForm) or written
/// (WriteLayout): what() is "layout line N: detail", or "layout: detail" for line 0.
class QEL_TOOLKIT_EXPORT ELayoutError : public std::runtime_error {
  public:
    /// An error at line (counted from 1; 0 for none) with detail, the message
    /// without its line prefix.
    ELayoutError(int line, const std::string& detail)
        : std::runtime_error(line > 0 ? "layout line " + std::to_string(line) + ": " + detail
                                      : "layout: " + detail),
          line_(line), detail_(detail) {}

    /// The line of the layout text where the fault lies, counted from 1; 0 for an
    /// error of the writer.
    int GetLine() const { return line_; }
    /// The message without its line prefix ("unknown property 'Colour' of TGradFill").
    const std::string& GetDetail() const { return detail_; }

  private:
    int line_;
    std::string detail_;
};

} // namespace qel
