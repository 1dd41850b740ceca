/*
 * Draws through SDL's renderer, with textures kept by id. Call `BeginFrame` first, then `Draw` as
 * often as needed, then `EndFrame` to show the result. Everything is blended as premultiplied
 * colour, which not every renderer can do, so `Suits` is there to be asked beforehand.
 */
#include "platform/desktop/SdlGpu.h"

#include "platform/Log.h"

namespace brindlemar {
namespace {

SDL_BlendMode PremultipliedBlend() {
    // The result is source + target * (1 - source alpha), for colour and alpha alike: 128 at alpha
    // 128 over 100 gives about 178.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToRect(PixelArea area) {
    return {area.corner.x, area.corner.y, area.size.x, area.size.y};
}

}  // namespace

bool SdlGpu::Suits(SDL_Renderer& renderer) {
    // SDL refuses a custom blend mode that the renderer does not support, so setting it serves as
    // the test.
    return SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlend()) == 0;
}

TextureId SdlGpu::CreateTexture(glm::ivec2 size) {
    SDL_Texture* texture =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!texture) Log::Fatal(fmt::format("No texture of {}x{} pixels: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The map owns the texture from here on; erasing the entry destroys it.
    m_Textures.try_emplace(++m_LastTexture, texture, SDL_DestroyTexture);
    return m_LastTexture;
}

void SdlGpu::Upload(TextureId texture, glm::ivec2 corner, const Bitmap& bitmap) {
    const SDL_Rect area = ToRect({corner, bitmap.size});
    // The last argument is the length of a bitmap row in bytes, so rows must follow each other
    // without gaps.
    SDL_UpdateTexture(m_Textures.at(texture).get(), &area, bitmap.pixels.data(), bitmap.size.x * sizeof(Pixel));
}

void SdlGpu::DestroyTexture(TextureId texture) {
    m_Textures.erase(texture);
}

void SdlGpu::BeginFrame(Pixel background) {
    // The last `Draw` left its own clip set.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(m_Renderer);
}

void SdlGpu::Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices, PixelArea clip) {
    const SDL_Rect area = ToRect(clip);
    // Past this check there are indices, so there must be vertices too, and `front` below relies
    // on that.
    if (indices.empty() || SDL_RectEmpty(&area)) return;
    SDL_RenderSetClipRect(m_Renderer, &area);
    const Vertex& first = vertices.front();
    // SDL reads positions, tints and uvs straight out of the vertex array, stepping by
    // `sizeof(Vertex)`. So x and y must be neighbouring floats, as must the two of `uv`, and
    // `tint` must be laid out like `SDL_Color`: four bytes, red, green, blue, alpha.
    SDL_RenderGeometryRaw(m_Renderer, m_Textures.at(texture).get(), &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.tint), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void SdlGpu::EndFrame() {
    SDL_RenderPresent(m_Renderer);
}

}  // namespace brindlemar
