/*
 * Turns a colour text into a QColor. parseCssColour picks the reader by shape: a leading '#' goes
 * to the hex reader, a parenthesis to the rgb or hsl reader, and bare letters to Qt's colour
 * names. The functional readers cut their arguments with splitArgs, convert each with parseArg and
 * finish in cssRgba, where channels are limited and rounded. A failure at any step comes back as
 * an empty optional, and no state is kept between calls.
 */
#include "render/surface/csscolour.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/numeric.h"

namespace kalidora {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Only ASCII letters change, so the bytes of UTF-8 text pass through untouched.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Out-of-range channels are limited, not refused: 300 becomes 255 and -20 becomes 0.
int channel(double v) {
    return static_cast<int>(clampValue(roundHalfUp(v), 0, 255));
}

std::optional<QColor> parseHex(std::string_view hex) {
    const auto n = hex.size();
    // This length check also keeps the loop below within the eight entries of d.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int d[8];
    for (std::size_t i = 0; i < n; ++i) {
        d[i] = hexDigit(hex[i]);
        if (d[i] < 0) return std::nullopt;
    }
    if (n <= 4) {
        // Multiplying by 17 doubles a short digit: 'a' is 10, giving 170, the same as "aa".
        // Without an alpha digit the colour is opaque.
        const int a = n == 4 ? d[3] * 17 : 255;
        return QColor(d[0] * 17, d[1] * 17, d[2] * 17, a);
    }
    const int a = n == 8 ? d[6] * 16 + d[7] : 255;
    return QColor(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5], a);
}

// One argument of a functional colour: a number, optionally a percentage.
struct Arg {
    // Kept as written, so "50%" is 50 with percent set; the callers scale it, since a full channel
    // is 255 and a full alpha is 1.
    double value = 0;
    bool percent = false;
};

std::optional<Arg> parseArg(std::string_view s) {
    s = trim(s);
    if (s.empty()) return std::nullopt;
    Arg arg;
    if (s.back() == '%') {
        arg.percent = true;
        s.remove_suffix(1);
    }
    // strtod needs a terminated string, which a view does not promise.
    const std::string text(s);
    char* end = nullptr;
    arg.value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12px" fails; the finite test turns away "inf" and "nan",
    // which strtod accepts.
    if (end != text.c_str() + text.size() || !std::isfinite(arg.value)) return std::nullopt;
    return arg;
}

// Splits "a, b, c / d" or "a b c / d" into its arguments; the alpha (after "/" or a fourth comma
// argument) comes last.
std::optional<std::vector<std::string_view>> splitArgs(std::string_view body) {
    std::vector<std::string_view> parts;
    // One comma anywhere makes the whole text comma-separated; a slash is looked for only when
    // there is none.
    const bool commas = body.find(',') != std::string_view::npos;
    std::string_view alpha;
    if (!commas) {
        const auto slash = body.find('/');
        if (slash != std::string_view::npos) {
            alpha = trim(body.substr(slash + 1));
            if (alpha.empty()) return std::nullopt;
            body = body.substr(0, slash);
        }
    }
    std::size_t i = 0;
    while (i < body.size()) {
        if (commas) {
            const auto next = body.find(',', i);
            parts.push_back(
                trim(body.substr(i, next == std::string_view::npos ? body.size() - i : next - i)));
            if (next == std::string_view::npos) break;
            i = next + 1;
            // The loop would stop here without noticing the comma. With the empty part, "1,2,3,"
            // has four arguments and fails in parseArg.
            if (i == body.size()) parts.push_back({}); // a trailing comma leaves an empty argument
        } else {
            while (i < body.size() && isSpace(body[i]))
                ++i;
            const auto start = i;
            while (i < body.size() && !isSpace(body[i]))
                ++i;
            if (i > start) parts.push_back(body.substr(start, i - start));
        }
    }
    if (!alpha.empty()) parts.push_back(alpha);
    return parts;
}

double alphaOf(const Arg& a) {
    return clampValue(a.percent ? a.value / 100.0 : a.value, 0, 1);
}

std::optional<QColor> parseRgb(std::string_view body) {
    const auto parts = splitArgs(body);
    if (!parts || (parts->size() != 3 && parts->size() != 4)) return std::nullopt;
    double rgb[3];
    for (int i = 0; i < 3; ++i) {
        const auto arg = parseArg((*parts)[i]);
        if (!arg) return std::nullopt;
        // Each channel is scaled on its own, so 50% gives 127.5 even beside plain numbers.
        rgb[i] = arg->percent ? arg->value * 255.0 / 100.0 : arg->value;
    }
    double a = 1;
    if (parts->size() == 4) {
        const auto arg = parseArg((*parts)[3]);
        if (!arg) return std::nullopt;
        a = alphaOf(*arg);
    }
    return cssRgba(rgb[0], rgb[1], rgb[2], a);
}

// Gives one channel from its position t on the colour circle: rising from p to q, staying at q,
// falling back, then staying at p. Callers pass a hue in 0 to 1 shifted by at most a third, so one
// wrap either way is enough.
double hueToRgb(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::optional<QColor> parseHsl(std::string_view body) {
    const auto parts = splitArgs(body);
    if (!parts || (parts->size() != 3 && parts->size() != 4)) return std::nullopt;
    std::string_view hueText = (*parts)[0];
    // The length test leaves a lone "deg" whole, so it fails as a number.
    if (hueText.size() > 3 && lower(hueText.substr(hueText.size() - 3)) == "deg") hueText.remove_suffix(3);
    const auto h = parseArg(hueText);
    const auto s = parseArg((*parts)[1]);
    const auto l = parseArg((*parts)[2]);
    if (!h || h->percent || !s || !l) return std::nullopt;
    double a = 1;
    if (parts->size() == 4) {
        const auto arg = parseArg((*parts)[3]);
        if (!arg) return std::nullopt;
        a = alphaOf(*arg);
    }
    // fmod keeps the sign, so a second round is needed for negative angles: -30 becomes 330, and
    // 390 becomes 30.
    const double hue = std::fmod(std::fmod(h->value, 360.0) + 360.0, 360.0) / 360.0;
    const double sat = clampValue(s->value / 100.0, 0, 1);
    const double light = clampValue(l->value / 100.0, 0, 1);
    // q is the highest channel and p the lowest. For hsl(120, 100%, 25%) q is 0.5 and p is 0, so
    // green gets 127.5 before rounding and the others 0.
    const double q = light < 0.5 ? light * (1 + sat) : light + sat - light * sat;
    const double p = 2 * light - q;
    return cssRgba(hueToRgb(p, q, hue + 1.0 / 3) * 255, hueToRgb(p, q, hue) * 255,
                   hueToRgb(p, q, hue - 1.0 / 3) * 255, a);
}

} // namespace

QColor cssRgba(double r, double g, double b, double a) {
    // An alpha that is not finite counts as opaque.
    const double alpha = std::isfinite(a) ? clampValue(a, 0, 1) : 1.0;
    return QColor(channel(r), channel(g), channel(b), channel(alpha * 255.0));
}

std::optional<QColor> parseCssColour(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return parseHex(text.substr(1));
    const std::string name = lower(text);
    const auto open = name.find('(');
    if (open != std::string::npos) {
        if (name.back() != ')') return std::nullopt;
        const std::string fn(trim(std::string_view(name).substr(0, open)));
        // The closing bracket was checked above, so the length cannot drop below zero; "rgb()"
        // gives an empty body.
        const std::string_view body = std::string_view(name).substr(open + 1, name.size() - open - 2);
        if (fn == "rgb" || fn == "rgba") return parseRgb(body);
        if (fn == "hsl" || fn == "hsla") return parseHsl(body);
        return std::nullopt;
    }
    if (name == "transparent") return QColor(0, 0, 0, 0);
    // Only plain letters reach Qt's lookup, so "dark red" or "red1" ends here.
    for (char c : name)
        if (c < 'a' || c > 'z') return std::nullopt;
    const QColor named =
        QColor::fromString(QLatin1StringView(name.data(), static_cast<qsizetype>(name.size())));
    if (!named.isValid()) return std::nullopt;
    return named;
}

} // namespace kalidora
