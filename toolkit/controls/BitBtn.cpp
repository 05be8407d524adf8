/*
 * Presents a QPushButton as a toolkit control. The caption is held by the Qt button alone, while
 * the glyph is copied into glyph_ and converted to an icon. A press travels from Qt's clicked
 * signal through Dispatch to Click.
 */
#include "toolkit/controls/BitBtn.h"

#include "toolkit/controls/Glyph.h"
#include "toolkit/controls/WidgetImpl.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace qel {

namespace {

QPushButton* ButtonOf(const TBitBtn& b) {
    return static_cast<QPushButton*>(WidgetOf(b));
}

// The glyph with its transparent colour made see-through.
QImage GlyphImage(const TBitmap& glyph) {
    const int w = glyph.GetWidth();
    const int h = glyph.GetHeight();
    QImage image(w, h, QImage::Format_ARGB32);
    // Row h - 1 is the bottom one. The bitmap must have at least one pixel, which SetGlyph checks
    // before calling.
    const std::uint32_t transparent = glyph.GetScanLine(h - 1)[0];
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = glyph.GetScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Matching pixels become fully transparent and the others opaque: 0x00FF0000 turns into
        // 0xFFFF0000.
        for (int x = 0; x < w; ++x)
            out[x] = in[x] == transparent ? 0u : (in[x] | 0xFF000000u);
    }
    return image;
}

} // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner) {
    auto* button = new QPushButton;
    // Enter presses a focused button, as Space does.
    button->setAutoDefault(true);
    auto impl = std::make_unique<TWidgetImpl>(*this, button);
    // Connected before impl is moved away below, since its context is needed here as the receiver.
    QObject::connect(button, &QPushButton::clicked, impl->Context(),
                     [this] { Dispatch([this] { Click(); }); });
    SetWidgetImpl(std::move(impl));
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

TBitBtn::~TBitBtn() {
    GetWidgetImpl()->Detach();
}

std::string TBitBtn::GetCaption() const {
    return FromQString(ButtonOf(*this)->text());
}

void TBitBtn::SetCaption(const std::string& value) {
    ButtonOf(*this)->setText(ToQString(value));
}

void TBitBtn::SetGlyph(const TBitmap& value) {
    glyph_.Assign(value);
    QPushButton* button = ButtonOf(*this);
    // An empty glyph has no bottom-left pixel to read, so the icon is removed instead.
    if (glyph_.GetWidth() <= 0 || glyph_.GetHeight() <= 0) {
        button->setIcon(QIcon());
        return;
    }
    button->setIcon(QIcon(QPixmap::fromImage(GlyphImage(glyph_))));
    // Without this, Qt would shrink a glyph larger than the style's icon size.
    button->setIconSize(QSize(glyph_.GetWidth(), glyph_.GetHeight()));
}

} // namespace qel
