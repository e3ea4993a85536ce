/*
 * Asks UprightQuad::Of whether a quad can be drawn as a plain copy of whole texels onto an upright
 * rectangle. Two tests read the screen rectangle and texel region it returns; the last changes one
 * thing at a time in a good quad and expects no result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/upright_quad.h"

namespace {

using engine::QuadDraw;
using engine::Vector2;

// A 100 × 50 screen rectangle at (10, 20) showing the whole of a 20 × 10 texture.
QuadDraw Upright(const engine::Texture& texture) {
    QuadDraw quad;
    quad.texture = &texture;
    quad.corners[0] = {10.0f, 20.0f};
    quad.corners[1] = {110.0f, 20.0f};
    quad.corners[2] = {110.0f, 70.0f};
    quad.corners[3] = {10.0f, 70.0f};
    return quad;
}

TEST(UprightQuadTest, AnUprightRectangleIsACopyOfItsTexelRegion) {
    const engine::Texture texture(engine::Image(20, 10));
    QuadDraw quad = Upright(texture);
    quad.u0 = 0.25f;  // texel 5
    quad.v1 = 0.5f;   // row 5
    const std::optional<engine::UprightQuad> copy = engine::UprightQuad::Of(quad);
    // A fatal check, because reading an empty optional below would be undefined.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->screen.min, (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(copy->screen.max, (Vector2{110.0f, 70.0f}));
    EXPECT_EQ(copy->source.x, 5);
    EXPECT_EQ(copy->source.y, 0);
    // u runs from 0.25 to 1 over 20 texels, so 15 columns remain from column 5; v stops at 0.5 of
    // 10 rows, which leaves 5.
    EXPECT_EQ(copy->source.width, 15);
    EXPECT_EQ(copy->source.height, 5);
}

TEST(UprightQuadTest, CornerTexturePointsCountWhenTheyAreUpright) {
    const engine::Texture texture(engine::Image(20, 10));
    QuadDraw quad = Upright(texture);
    // Given in the order of the corners, these replace u0 to v1. u from 0.5 to 1 over 20 texels is
    // 10 columns from column 10.
    quad.cornerUvs = std::array<Vector2, 4>{Vector2{0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}};
    const std::optional<engine::UprightQuad> copy = engine::UprightQuad::Of(quad);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->source.x, 10);
    EXPECT_EQ(copy->source.width, 10);
}

TEST(UprightQuadTest, WhatACopyCannotShowStaysTriangles) {
    const engine::Texture texture(engine::Image(20, 10));
    struct Case {
        std::string name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(QuadDraw&);
    };
    // For the start between texels, 0.33 × 20 is 6.6, which no whole-texel region can begin at.
    const Case cases[] = {
        {"turned", [](QuadDraw& q) { q.corners[1].y += 4.0f; }},
        {"a triangle", [](QuadDraw& q) { q.corners[3] = q.corners[2]; }},
        {"mirrored across", [](QuadDraw& q) { std::swap(q.u0, q.u1); }},
        {"mirrored upside down", [](QuadDraw& q) { std::swap(q.v0, q.v1); }},
        {"mirrored by its corners", [](QuadDraw& q) { std::swap(q.corners[0], q.corners[1]); }},
        {"starting between texels", [](QuadDraw& q) { q.u0 = 0.33f; }},
        {"a radial wedge",
         [](QuadDraw& q) {
             // The last two points coincide, so the four span a triangle of the texture and not a
             // rectangle.
             q.cornerUvs = std::array<Vector2, 4>{Vector2{0.5f, 0.5f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}};
         }},
        {"without a texture", [](QuadDraw& q) { q.texture = nullptr; }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new quad, so one change does not carry over into the next.
        QuadDraw quad = Upright(texture);
        c.change(quad);
        EXPECT_FALSE(engine::UprightQuad::Of(quad)) << c.name;
    }
}

}  // namespace
