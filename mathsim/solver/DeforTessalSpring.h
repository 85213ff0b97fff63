#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>

// One spring of the cloth solver. Callers address the array by index and write some fields
// by byte offset, so the layout is fixed (40 bytes, checked below).
struct DeforTessalSpring {
    // Kinds: edge springs along the mesh edges (rubber bands act on these), seam springs of
    // normal seam pairs, seam springs of offset seam pairs (rest length = mean thickness).
    enum Kind : uint32_t { EDGE = 0, SEAM = 3, OFFSET_SEAM = 5 };

    uint32_t m_uiKind = EDGE;            // byte 0
    uint32_t m_uiVertex[2] = {0, 0};     // bytes 4, 8: simulation vertices
    float m_fStiffness = 0.0f;           // byte 12: own stiffness (force per mm)
    float m_fRestLength = 0.0f;          // byte 16: rest length, mm
    float m_fRubberBandK = 0.0f;         // byte 20: rubber-band stiffness
    float m_fLength = 0.0f;              // byte 24: current length after the last step
    float m_fRubberBandLength = FLT_MAX; // byte 28: length the rubber band pulls to
    bool m_bRubberBand = false;          // byte 32
    uint8_t m_pad[3] = {0, 0, 0};
    float m_fSeamValue = 0.0f; // byte 36: the seam pair's float (0 normal, 1 offset)
};

static_assert(sizeof(DeforTessalSpring) == 40, "spring records are 40 bytes");
static_assert(offsetof(DeforTessalSpring, m_uiKind) == 0, "kind at byte 0");
static_assert(offsetof(DeforTessalSpring, m_uiVertex) == 4, "vertices at byte 4");
static_assert(offsetof(DeforTessalSpring, m_fRubberBandK) == 20,
              "rubber-band stiffness at byte 20");
static_assert(offsetof(DeforTessalSpring, m_fRubberBandLength) == 28,
              "rubber-band length at byte 28");
static_assert(offsetof(DeforTessalSpring, m_bRubberBand) == 32, "rubber-band flag at byte 32");
