// The band of a wide arc as an X server computes it: spans between the offset curves of the ellipse,
// swept quadrant by quadrant and mirrored, with the faces of the arc's ends for its caps.
#pragma once

#include "vplat_widestroke_p.h"

#include <memory>

namespace vplat {

inline constexpr int arcFullCircle = 360 * 64;

/// An arc as Xlib gives it: the box of its ellipse and its angles in 64ths of a degree.
struct t_ArcBox {
    int x, y, width, height, angle1, angle2;
};

struct t_SppPoint {
    double x, y;
};

/// One end of an arc: the points on the inner edge, the ellipse and the outer edge, relative to the
/// ellipse's centre, y downwards.
struct t_ArcFace {
    t_SppPoint clock, center, counterClock;
};

struct t_ArcDef;
struct t_ArcBound;
struct t_Accelerators;
struct t_ArcSpanData;

/// Collects the spans of arc pieces, cap polygons and flat arcs in a coverage, where each pixel is
/// stored once.
class t_ArcPainter {
public:
    explicit t_ArcPainter(t_Coverage& coverage);
    ~t_ArcPainter();
    t_ArcPainter(const t_ArcPainter&) = delete;
    t_ArcPainter& operator=(const t_ArcPainter&) = delete;

    /// Covers x from xmin up to (not including) xmax on row y.
    void NewSpan(int y, int xmin, int xmax) {
        if (xmax > xmin) m_coverage.Cover(xmin, xmax - 1, y);
    }
    /// One arc piece `lineWidth` wide (0 counts as 1), with the faces of its ends: `right` at the start
    /// angle, `left` at the end; either may be null.
    void Segment(const t_ArcBox& arc, int lineWidth, t_ArcFace* right, t_ArcFace* left);
    /// Fills a convex polygon of sub-pixel points, translated by whole and then fractional amounts,
    /// with the server's edge stepping.
    void FillSppPoly(const t_SppPoint* pts, int count, int xTrans, int yTrans, double xFtrans,
                     double yFtrans);

private:
    void DrawArc(const t_ArcBox& arc, int l, int a0, int a1, t_ArcFace* right, t_ArcFace* left);
    void DrawZeroArc(const t_ArcBox& arc, int lw, t_ArcFace* left, t_ArcFace* right);
    void DrawQuadrant(t_ArcDef& def, t_Accelerators& acc, int a0, int a1, int mask, t_ArcFace* right,
                      t_ArcFace* left, const t_ArcSpanData& sp);
    void ArcSpan(int y, int lx, int lw, int rx, int rw, t_ArcDef& def, t_ArcBound& bounds,
                 t_Accelerators& acc, int mask);
    void ArcSpan0(int lx, int lw, int rx, int rw, t_ArcDef& def, t_ArcBound& bounds, t_Accelerators& acc,
                  int mask);
    void TailSpan(int y, int lw, int rw, t_ArcDef& def, t_ArcBound& bounds, t_Accelerators& acc, int mask);
    // The spans of the whole ellipse, kept while the pieces drawn (the dashes of one arc) share its size.
    const t_ArcSpanData& SpansOf(const t_ArcBox& arc, int l);

    t_Coverage& m_coverage;
    std::unique_ptr<t_ArcSpanData> m_spans; // owned
    int m_spansWidth = 0, m_spansHeight = 0, m_spansLine = 0;
};

/// A whole ellipse `lineWidth` wide, span by span straight through the writer, as the server fills it.
void FillWideEllipse(t_PixelWriter& writer, const t_ArcBox& arc, int lineWidth);

/// Trigonometry in degrees as the server's arc code computes it, exact at multiples of 90 degrees.
double CosDegrees(double a);
double SinDegrees(double a);
double AsinDegrees(double v);
double Atan2Degrees(double dy, double dx);
/// Whether two values are equal to within a millionth, as the server compares arc points.
bool NearlyEqual(double a, double b);
/// An angle in 64ths of a degree brought into one turn, [0, 360 * 64).
int NormalArcAngle(int angle);

} // namespace vplat
