// The error of a stored layout that cannot be read or written.
//
// Its message names the line of the layout text where the fault lies:
// "layout line 12: unknown property 'Colour' of TGradFill". Errors of the
// writer, which has no line, carry line 0 and a plain message.
#pragma once

#include <stdexcept>
#include <string>

namespace qel {

class ELayoutError : public std::runtime_error {
  public:
    ELayoutError(int line, const std::string& detail)
        : std::runtime_error(line > 0 ? "layout line " + std::to_string(line) + ": " + detail
                                      : "layout: " + detail),
          line_(line), detail_(detail) {}

    int GetLine() const { return line_; }
    // The message without its line prefix.
    const std::string& GetDetail() const { return detail_; }

  private:
    int line_;
    std::string detail_;
};

} // namespace qel
