#pragma once
// Recolours raw pixel memory in FreeImage's order (blue, green, red, alpha): the picture is
// turned into a bright grey shading image (lightness, histogram equalisation, a dynamic
// range and gamma set by the shadow intensity, a grey offset), then tinted by a colour, so
// that one texture serves every colourway. It owns none of the memory it works on: callers
// build one over a bitmap's bytes, call SetColor once and drop it. Refused steps say why on
// the error stream and leave their output alone.

namespace Tessaline {

class TextureColorChangeHelper {
  public:
    // A colour of 0..255 channel values.
    struct COLOR {
        int r = 0;
        int g = 0;
        int b = 0;
    };
    struct HSL {
        double h = 0.0;
        double l = 0.0;
        double s = 0.0;
    };

    // Initialize with the same values; dst may be src (the work is then in place).
    TextureColorChangeHelper(const unsigned char* src, unsigned char* dst, int dstSize, int width,
                             int height, int pitch, int bitsPerPixel);
    virtual ~TextureColorChangeHelper();

    TextureColorChangeHelper(const TextureColorChangeHelper&) = delete;
    TextureColorChangeHelper& operator=(const TextureColorChangeHelper&) = delete;

    // Stores the buffers; refused (nothing stored) for a null destination or a destination
    // size other than height x pitch.
    void Initialize(const unsigned char* src, unsigned char* dst, int dstSize, int width,
                    int height, int pitch, int bitsPerPixel);
    // Forgets the buffers; frees nothing.
    void Clean();
    bool IsInitialized() const { return m_bInitialized; }

    // White without force desaturates only; any other colour (or force) tints the shading
    // image too. False when not initialised.
    bool SetColor(int red, int green, int blue, int shadowIntensity, int shadowGray, int force);
    bool SetDesaturationWithNoOpenCV(int shadowIntensity, int shadowGray);
    bool SetColorWithNoOpenCV(int red, int green, int blue, int shadowIntensity, int shadowGray);

    // ---- the steps, usable alone; grey buffers are width x height bytes ----
    void DeSaturation(const unsigned char* src, unsigned char* dst) const;
    void ConvertRGBtoGray(const unsigned char* src, unsigned char* grey) const;
    void HistogramEqualization(unsigned char* grey) const;
    void SetDynamicRangeNGamma(unsigned char* grey, int low, int high, float gamma) const;
    void ConvertGrayToBGR(const unsigned char* grey, unsigned char* dst) const;
    void AdjustGray_ThirdFilter(unsigned char* buffer, int offset) const;
    // Subtracts 255 - the channel from the grey value, per channel.
    void SetChangeColorByMultiply(const unsigned char* grey, unsigned char* dst, int red, int green,
                                  int blue) const;
    bool GetAlphaData(const unsigned char* src, unsigned char* alpha, int alphaSize) const;
    bool SetAlphaData(unsigned char* dst, const unsigned char* alpha, int alphaSize) const;

  private:
    int BytesPerPixel() const { return m_iBPP / 8; }
    unsigned char* PixelOf(unsigned char* buffer, int x, int y) const;
    const unsigned char* PixelOf(const unsigned char* buffer, int x, int y) const;

    const unsigned char* m_pSrc = nullptr;
    unsigned char* m_pDst = nullptr;
    int m_iDstSize = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iBPP = 0;
    int m_iPitch = 0;
    bool m_bInitialized = false;
};

// The conversions of the desaturation, on channel values of 0..255 as they are.
TextureColorChangeHelper::HSL RGB2HSL(TextureColorChangeHelper::COLOR colour);
TextureColorChangeHelper::COLOR HSL2RGB(TextureColorChangeHelper::HSL hsl);

} // namespace Tessaline
