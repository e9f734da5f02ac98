// A print surface that records every call in twips, with fixed font metrics, for layout tests.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "print/PrintSurface.h"

namespace glyphora::testing {

struct DrawCall {
    enum class Kind { Font, Text, Line, Picture, NewPage, EndDocument } kind;
    double x1 = 0; ///< Text: its start and baseline; Picture: its corner; Line: one end
    double y1 = 0;
    double x2 = 0; ///< Picture: width and height; Line: the other end
    double y2 = 0;
    std::string text; ///< Text: the text; Font: the font name
    int points = 0;   ///< Font; Text: the size it is printed in
    unsigned colour = 0;

    bool operator==(const DrawCall&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const DrawCall& c) {
        static const char* kinds[] = {"Font", "Text", "Line", "Picture", "NewPage", "EndDocument"};
        return os << kinds[int(c.kind)] << "(" << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2
                  << ",\"" << c.text << "\"," << c.points << "," << c.colour << ")";
    }
};

inline DrawCall Call(DrawCall::Kind kind, double x1 = 0, double y1 = 0, double x2 = 0,
                     double y2 = 0, std::string text = "", int points = 0, unsigned colour = 0) {
    return {kind, x1, y1, x2, y2, std::move(text), points, colour};
}
inline DrawCall Text(double x, double y, std::string text, int points = 10) {
    return Call(DrawCall::Kind::Text, x, y, 0, 0, std::move(text), points);
}
inline DrawCall Picture(double x, double y, double width, double height) {
    return Call(DrawCall::Kind::Picture, x, y, width, height);
}
inline DrawCall Line(double x1, double y1, double x2, double y2, unsigned colour) {
    return Call(DrawCall::Kind::Line, x1, y1, x2, y2, "", 0, colour);
}
inline DrawCall NewPage() {
    return Call(DrawCall::Kind::NewPage);
}
inline DrawCall EndDocument() {
    return Call(DrawCall::Kind::EndDocument);
}

/// Every character (of UTF-8 text) is 100 twips wide; a line is 24 twips per point (240 at 10
/// points), 18 of them above the baseline.
class RecordingSurface final : public PrintSurface {
public:
    static constexpr double kCharWidth = 100;
    static constexpr double kLinePerPoint = 24;
    static constexpr double kAscentPerPoint = 18;

    /// `pictures`, when given, receives every picture drawn.
    RecordingSurface(std::vector<DrawCall>& log, double pageWidth, double pageHeight,
                     std::vector<QImage>* pictures = nullptr)
        : log_(log), width_(pageWidth), height_(pageHeight), pictures_(pictures) {}

    double PageWidth() override { return width_; }
    double PageHeight() override { return height_; }
    void SetFont(const std::string& name, int points, bool italic) override {
        points_ = points;
        log_.push_back(
            Call(DrawCall::Kind::Font, 0, 0, 0, 0, italic ? name + " Italic" : name, points));
    }
    /// Characters, not bytes: texts are UTF-8.
    double TextWidth(const std::string& text) override {
        double characters = 0;
        for (const char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return kCharWidth * characters;
    }
    double LineHeight() override { return kLinePerPoint * points_; }
    double Ascent() override { return kAscentPerPoint * points_; }
    void DrawText(double x, double baseline, const std::string& text) override {
        log_.push_back(Text(x, baseline, text, points_));
    }
    void DrawLine(double x1, double y1, double x2, double y2, unsigned colour) override {
        log_.push_back(Line(x1, y1, x2, y2, colour));
    }
    void DrawPicture(const QImage& picture, double x, double y, double width,
                     double height) override {
        log_.push_back(Picture(x, y, width, height));
        if (pictures_)
            pictures_->push_back(picture);
    }
    bool NewPage() override {
        log_.push_back(testing::NewPage());
        return true;
    }
    bool EndDocument() override {
        log_.push_back(testing::EndDocument());
        return endSucceeds;
    }

    bool endSucceeds = true;

private:
    std::vector<DrawCall>& log_;
    double width_;
    double height_;
    std::vector<QImage>* pictures_;
    int points_ = 10;
};

/// The calls of `log` other than font changes, which most layout checks leave aside.
inline std::vector<DrawCall> Drawn(const std::vector<DrawCall>& log) {
    std::vector<DrawCall> out;
    for (const auto& call : log)
        if (call.kind != DrawCall::Kind::Font)
            out.push_back(call);
    return out;
}

} // namespace glyphora::testing
