/*
 * Copies and compares fonts field by field; the comparison ignores OnChange handlers.
 */
#include "toolkit/graphics/GraphicsObjects.h"

namespace qel {

void TFont::Assign(const TFont& source) {
    if (&source == this)
        return;
    name_ = source.name_;
    height_ = source.height_;
    color_ = source.color_;
    style_ = source.style_;
    // Comes last so the handler sees all four new values together.
    Changed();
}

bool TFont::SameAs(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ &&
           style_ == other.style_;
}

} // namespace qel
