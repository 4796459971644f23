#include "fuzz/Fuzz.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/text/TextLayout.h"

#include <cassert>

namespace velmora {

void Fuzz(Harness&, std::string_view input) {
    const TextStyle style{.outlineWidth = 3};
    for (const float width : {0.0f, 100.0f, 900.0f}) {
        TextLayout layout;
        layout.Set(input, style, width);

        DrawList list;
        const Rect area{{}, {width, 200}};
        Painter painter(list, {}, area);
        layout.Draw(painter, area);

        // A text that is given the width it asked for keeps its lines.
        TextLayout again;
        again.Set(input, style, layout.GetSize().x);
        assert(width == 0 || again.GetLineCount() == layout.GetLineCount());
    }
}

} // namespace velmora
