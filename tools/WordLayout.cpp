// Groups side by side, stacks centred on each other.
#include "tools/WordLayout.h"

#include <algorithm>
#include <vector>

namespace glyphora::tools {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

struct Sign {
    std::string code;
    PictureSize size;
};

struct Part {
    std::vector<Sign> signs;
    int width = 0;
    int height = 0;
};

struct Group {
    std::vector<Part> parts;
    int width = 0;
    int height = 0;
};

} // namespace

bool LayOutNotation(const std::string& notation, const PictureSizeOf& sizeOf, GlyphSlots& slots,
                    std::string& error) {
    std::vector<Group> groups;
    int signCount = 0;
    for (const std::string& groupText : Split(notation, '-')) {
        Group group;
        for (const std::string& partText : Split(groupText, ':')) {
            Part part;
            for (const std::string& code : Split(partText, '*')) {
                if (code.empty()) {
                    error = "notation \"" + notation + "\" has an empty group";
                    return false;
                }
                const Sign sign{code, sizeOf(code)};
                part.width += sign.size.width;
                part.height = std::max(part.height, sign.size.height);
                part.signs.push_back(sign);
                ++signCount;
            }
            group.width = std::max(group.width, part.width);
            group.height += part.height;
            group.parts.push_back(std::move(part));
        }
        groups.push_back(std::move(group));
    }
    if (signCount > kSlotCount) {
        error = "notation \"" + notation + "\" has " + std::to_string(signCount) +
                " signs, more than " + std::to_string(kSlotCount);
        return false;
    }

    int lineHeight = 0;
    for (const Group& group : groups)
        lineHeight = std::max(lineHeight, group.height);
    slots.Clear();
    int slot = 0;
    int groupLeft = 0;
    for (const Group& group : groups) {
        int partTop = (lineHeight - group.height) / 2;
        for (const Part& part : group.parts) {
            int left = groupLeft + (group.width - part.width) / 2;
            for (const Sign& sign : part.signs) {
                GlyphSlot& target = slots.slot[slot++];
                target.code = sign.code;
                target.left = left;
                target.top = partTop + (part.height - sign.size.height) / 2;
                left += sign.size.width;
            }
            partTop += part.height;
        }
        groupLeft += group.width;
    }
    return true;
}

} // namespace glyphora::tools
