#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// The parsed file content/art/<path>.svg, with the attributes that the engine adds to the format. Whatever is wrong
/// with it is thrown as an error that names the file.
class SvgFile {
public:
    explicit SvgFile(std::string_view path);

    pugi::xml_node Root() const { return m_Document.document_element(); }
    Vec2 Size() const { return m_Size; }

    /// An element's `data-pivot`, in pixels from the bottom left.
    std::optional<Vec2> PivotOf(pugi::xml_node element) const;
    /// The root's pivot, or else the centre.
    Vec2 Origin() const { return PivotOf(Root()).value_or(m_Size * 0.5f); }
    SliceInsets Slice() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    /// Empty when the attribute is absent.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;

    std::string m_Path;
    pugi::xml_document m_Document;
    Vec2 m_Size;
};

/// The text of an element and everything in it.
std::string Markup(pugi::xml_node element);

}  // namespace brindlemar
