/*
 * Turns an SVG file into the picture, pivot and slice borders that sprites point to, and gets that
 * art from the library by path or from a content field.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ArtLibrary.h"
#include "engine/render/SvgFile.h"

namespace brindlemar {
namespace {

std::string ShapesOf(const SvgFile& file) {
    std::string shapes;
    for (const pugi::xml_node element : file.Root()) shapes += Markup(element);
    return shapes;
}

}  // namespace

Sprite::Art::Art(std::string_view artPath) : Art(artPath, SvgFile(artPath)) {}

Sprite::Art::Art(std::string_view artPath, const SvgFile& file)
    : path(artPath),
      picture(ShapesOf(file), file.Size(), Picture::Margins::Keep),
      pivot(file.Origin() / file.Size()),
      slice(file.Slice()) {}

Sprite Sprite::Load(std::string_view path) {
    return Sprite(ArtLibrary<Art>::Load(path));
}

void ReadField(const FieldSource& source, Sprite& sprite) {
    const bool isNone = source.value->kind == Authored::Kind::Nothing;
    sprite = isNone ? Sprite() : Sprite(ArtLibrary<Sprite::Art>::Load(source));
}

}  // namespace brindlemar
