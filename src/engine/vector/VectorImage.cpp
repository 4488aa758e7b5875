/*
 * Turns SVG text into a checked XML tree, and draws that tree under any look as text or
 * premultiplied pixels. Parse runs a Parser, which refuses unsupported content with a VectorError
 * and records layers and shapes in document order; a look addresses both by those indices.
 * Document and Rasterise then write the look into the tree and save it, and Rasterise hands the
 * saved text to librsvg, drawing onto a cairo surface. The tree is shared state that even these
 * const methods change, so two such calls on one picture must not overlap in time.
 */
#include "engine/vector/VectorImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <sys/mman.h>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "engine/math/Mathf.h"
#include "engine/vector/SvgSyntax.h"
#include "engine/vector/VectorDocument.h"
#include "engine/vector/VectorError.h"
#include "engine/vector/VectorMesh.h"

namespace engine {
namespace {

constexpr std::string_view SvgNamespace = "http://www.w3.org/2000/svg";
// Shapes carry fills that looks address; `use` counts as one shape whose fill its copy inherits.
constexpr std::string_view DrawnElements[] = {"path", "rect",     "circle",  "ellipse",
                                              "line", "polyline", "polygon", "use"};
// Allowed, but only as definitions that shapes refer to.
constexpr std::string_view DefinitionElements[] = {
    "defs",           "symbol",        "linearGradient", "radialGradient", "stop",
    "clipPath",       "mask",          "pattern",        "marker",         "filter",
    "feGaussianBlur", "feOffset",      "feFlood",        "feComposite",    "feMerge",
    "feMergeNode",    "feColorMatrix", "feBlend",        "feMorphology",   "feComponentTransfer",
    "feFuncR",        "feFuncG",       "feFuncB",        "feFuncA"};
constexpr std::string_view DescriptiveElements[] = {"title", "desc", "metadata"};

// An element refused for a known reason. Visit looks here before its general check for unsupported
// names, so the error can tell the artist what to do instead.
struct Refusal {
    std::string_view Element;
    std::string_view Reason;
};
constexpr Refusal RefusedElements[] = {
    {"text", "text in pictures is not drawn; labels come from the string table"},
    {"tspan", "text in pictures is not drawn; labels come from the string table"},
    {"textPath", "text in pictures is not drawn; labels come from the string table"},
    {"image", "bitmaps are not drawn; draw the shapes"},
    {"foreignObject", "foreign content is not drawn"},
    {"script", "scripts are not run"},
    {"style", "a style sheet would override the fills that rebuilds set; use attributes"},
    {"animate", "animation is not played"},
    {"animateTransform", "animation is not played"},
    {"animateMotion", "animation is not played"},
    {"set", "animation is not played"},
    {"switch", "conditional content is not supported"},
};

// Properties moved from style="..." into attributes, so that what a rebuild writes is what draws.
constexpr std::string_view LiftedProperties[] = {"fill",           "fill-opacity", "opacity", "stroke",
                                                 "stroke-opacity", "stroke-width", "display"};

bool Among(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Overwrites the attribute or appends it, so however often a rebuild writes the same name the node
// holds it once; a repeated attribute would make the saved text malformed XML.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    auto attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

// Starts at 1, so no picture is given the 0 that a default id holds. Atomic, so pictures parsed on
// different threads still get distinct ids.
std::atomic<uint64_t> NextImageId{1};

// The XML reader lays a document's nodes out in pages of 32 KB, and a picture's document takes a few KB of one: from
// the heap, which hands out memory used before, the rest of every page stayed resident (some 9 MB over the pictures
// of a furnished home). Its pages come from mappings of their own instead, whose untouched part the system never
// backs; smaller blocks (a document's copy of its text) from the heap. Each block leads with what it came from.
struct alignas(16) BlockHeader {
    // The whole block, header included, because munmap needs the length that was mapped.
    size_t Size;
    bool Mapped;
};
// Compared with the size the reader asks for, before the header is added.
constexpr size_t MappedFrom = 16 * 1024;

// Returns the memory just past the header. The header is 16 bytes and aligned to 16, so what
// follows keeps that alignment: a request for 32768 bytes maps 32784 and returns the block's
// address plus 16.
void* AllocateXml(size_t size) {
    const size_t whole = size + sizeof(BlockHeader);
    void* block = nullptr;
    const bool mapped = size >= MappedFrom;
    if (mapped) {
        block = mmap(nullptr, whole, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure with MAP_FAILED, which is not null, while the XML reader takes null
        // as out of memory.
        if (block == MAP_FAILED) return nullptr;
    } else {
        block = std::malloc(whole);
        if (!block) return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(block);
    *header = {whole, mapped};
    return header + 1;
}

// Steps back one header from the pointer to learn how the block was made, so it may be given only
// pointers from AllocateXml, or null, which does nothing.
void FreeXml(void* pointer) {
    if (!pointer) return;
    BlockHeader* header = static_cast<BlockHeader*>(pointer) - 1;
    if (header->Mapped)
        munmap(header, header->Size);
    else
        std::free(header);
}

// Before the first document: a block must go back the way it came.
void UseXmlMemory() {
    // A function's static is initialised once, even when several threads arrive together. The
    // setting holds for all pugixml use in the process, so memory pugixml allocated elsewhere
    // before this call must not be freed after it: FreeXml would read a header that was never
    // written.
    static const bool installed = [] {
        pugi::set_memory_management_functions(AllocateXml, FreeXml);
        return true;
    }();
    (void)installed;
}

/// What a shape inherits from the groups around it.
struct Inherited {
    // These are SVG's initial values: a shape with no fill on itself or around it is opaque black,
    // and it has no stroke.
    svg::Paint Fill{svg::Paint::Kind::Color, Color32{0, 0, 0, 255}};
    float FillOpacity = 1.0f;
    bool Stroked = false;
};

/// Reads a document into a VectorDocument, refusing what would not draw as written.
class Parser {
public:
    // Keeps views of the name and text, so both must outlive the parser.
    Parser(std::string_view name, std::string_view text, VectorDocument& document)
        : _name(name), _text(text), _document(document) {}

    // Fills the document in one pass. The order matters: ids come before any reference is checked,
    // and the root's properties before its children inherit them. On a throw the document is left
    // half filled and is of no use.
    void Run() {
        // The default mode drops comments and processing instructions, so they do not come back
        // when the document is written out.
        auto result = _document.Xml.load_buffer(_text.data(), _text.size(), pugi::parse_default);
        if (!result)
            throw VectorError(
                fmt::format("{}:{}: malformed XML: {}", _name, LineAt(size_t(result.offset)), result.description()));
        auto root = _document.Xml.document_element();
        if (std::string_view(root.name()) != "svg") Fail(root, "the document is not an SVG picture");
        if (std::string_view(root.attribute("xmlns").value()) != SvgNamespace)
            Fail(root, fmt::format("xmlns must be \"{}\", or nothing draws", SvgNamespace));
        // Gathered over the whole tree first, since a reference may point to an element further
        // down. When an id repeats, emplace keeps the entry already there.
        for (auto node : _document.Xml.select_nodes("//*[@id]"))
            _document.ById.emplace(node.node().attribute("id").value(), node.node());

        ReadSize(root);
        Inherited inherited;
        Lift(root);
        CheckAttributes(root);
        ReadProperties(root, inherited);

        auto layout = std::make_shared<VectorLayout>();
        _layout = layout.get();
        for (auto child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view element = child.name();
            // A top-level group or shape becomes a layer; anything else at the top goes through
            // Visit as a definition.
            if (element == "g" || Among(element, DrawnElements)) {
                int layer = static_cast<int>(_document.Layers.size());
                // Visit lifts this node again, harmlessly. It has to happen here first because
                // display may sit in the style, and the next line must see it as an attribute to
                // record it as authored.
                Lift(child);
                auto display = child.attribute("display");
                _document.Layers.push_back(
                    {child, display ? std::optional<std::string>(display.value()) : std::nullopt});
                // Added for unnamed layers too, so that LayerIds stays in step with Layers.
                layout->LayerIds.emplace_back(child.attribute("id").value());
                Visit(child, inherited, layer, false);
                // The running shape count marks where this layer's shapes end: layers of 2 and 3
                // shapes append 2 and then 5.
                layout->LayerStart.push_back(static_cast<int>(_document.Shapes.size()));
            } else {
                // Still checked for refused elements and bad references, but it yields no layer
                // and no shapes.
                Visit(child, inherited, -1, true);
            }
        }
        _document.Layout = std::move(layout);
    }

private:
    size_t LineAt(size_t offset) const {
        offset = std::min(offset, _text.size());
        return 1 + std::count(_text.begin(), _text.begin() + offset, '\n');
    }

    // Builds a path for error messages by climbing to the root and then reversing the steps. An id
    // names a step; without one, an index from 1 is added only if siblings share the name, as in
    // /svg/g[@id='hat']/path[2].
    std::string PathOf(pugi::xml_node node) const {
        std::vector<std::string> steps;
        for (auto at = node; at && at.type() == pugi::node_element; at = at.parent()) {
            std::string step = at.name();
            if (auto id = at.attribute("id")) {
                step += fmt::format("[@id='{}']", id.value());
            } else if (at.parent().type() == pugi::node_element) {
                int index = 1, count = 0;
                for (auto sibling : at.parent().children(at.name())) {
                    ++count;
                    if (sibling == at) index = count;
                }
                if (count > 1) step += fmt::format("[{}]", index);
            }
            steps.push_back(std::move(step));
        }
        std::string path;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            path += "/" + *it;
        return path;
    }

    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const {
        throw VectorError(fmt::format("{}:{}: {}: {}", _name,
                                      LineAt(size_t(std::max<ptrdiff_t>(0, node.offset_debug()))), PathOf(node),
                                      message));
    }

    void ReadSize(pugi::xml_node root) {
        // A viewBox wins over width and height: "0 0 64 32" gives origin (0, 0) and size (64, 32).
        // Both sides must be positive, as later steps scale by them.
        if (auto viewBox = root.attribute("viewBox")) {
            auto values = svg::Numbers(viewBox.value());
            if (!values || values->size() != 4 || (*values)[2] <= 0 || (*values)[3] <= 0)
                Fail(root, fmt::format("viewBox \"{}\" is not four numbers with a positive size", viewBox.value()));
            _document.Origin = {(*values)[0], (*values)[1]};
            _document.Size = {(*values)[2], (*values)[3]};
        } else {
            auto width = svg::Length(root.attribute("width").value());
            auto height = svg::Length(root.attribute("height").value());
            if (!width || !height || *width <= 0 || *height <= 0)
                Fail(root, "needs a viewBox, or a width and height in px");
            _document.Size = {*width, *height};
        }
    }

    // Moves the properties that looks write out of style="...", keeping the rest of it.
    void Lift(pugi::xml_node node) {
        // In SVG a style declaration beats the attribute of the same name, so a fill left in the
        // style would hide the one Apply writes. With fill="red" and
        // style="fill:#00f;stroke-linecap:round", the node ends with fill="#00f" and a style
        // holding only the line cap.
        auto style = node.attribute("style");
        if (!style) return;
        auto declarations = svg::StyleDeclarations(style.value());
        std::vector<std::pair<std::string, std::string>> kept;
        for (auto& [name, value] : declarations) {
            if (Among(name, LiftedProperties)) {
                // The marker has no meaning in an attribute and would spoil the value, so it is
                // cut along with the space before it: "red !important" becomes "red".
                auto important = value.find("!important");
                if (important != std::string::npos) value = std::string(svg::Trim(value.substr(0, important)));
                SetAttribute(node, name.c_str(), value);
            } else {
                kept.emplace_back(name, value);
            }
        }
        if (kept.empty())
            node.remove_attribute(style);
        else
            style.set_value(svg::StyleText(kept).c_str());
    }

    void CheckReference(pugi::xml_node node, std::string_view attribute, std::string_view target) {
        if (!target.starts_with("#") || target.size() < 2)
            Fail(node,
                 fmt::format("{} \"{}\" points outside the picture; only #id references are drawn", attribute, target));
        if (!_document.ById.contains(std::string(target.substr(1))))
            Fail(node, fmt::format("{} \"{}\" names no element of the picture", attribute, target));
    }

    // Runs after Lift, so references in the remaining style text are checked as well, since that
    // is still an attribute.
    void CheckAttributes(pugi::xml_node node) {
        for (auto attribute : node.attributes()) {
            std::string_view name = attribute.name();
            std::string_view value = attribute.value();
            if (name == "href" || name == "xlink:href") {
                CheckReference(node, name, svg::Trim(value));
                continue;
            }
            // One value may hold several references, so the scan goes on after each. For
            // url('#sky') the text between the brackets is '#sky' in quotes, and stripping them
            // leaves #sky for CheckReference.
            for (size_t at = value.find("url("); at != std::string_view::npos; at = value.find("url(", at + 4)) {
                auto close = value.find(')', at);
                if (close == std::string_view::npos) Fail(node, fmt::format("{}: unclosed url(", name));
                auto target = svg::Trim(value.substr(at + 4, close - at - 4));
                if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'')) {
                    target.remove_prefix(1);
                    target.remove_suffix(1);
                }
                CheckReference(node, name, target);
            }
        }
    }

    // Replaces what the node sets itself and leaves the rest as its parent had it; "inherit"
    // counts as not set. Under a group with fill-opacity 0.5, a shape that says 0.8 gets 0.8, not
    // 0.4.
    void ReadProperties(pugi::xml_node node, Inherited& inherited) {
        if (auto fill = node.attribute("fill")) {
            std::string_view value = svg::Trim(fill.value());
            if (value == "currentColor") Fail(node, "fill: currentColor is not supported; write the colour");
            if (value != "inherit") {
                auto paint = svg::ParsePaint(value);
                if (!paint) Fail(node, fmt::format("fill: \"{}\" is not a colour this engine reads", value));
                inherited.Fill = *paint;
            }
        }
        if (auto opacity = node.attribute("fill-opacity")) {
            auto value = svg::Opacity(opacity.value());
            if (!value) Fail(node, fmt::format("fill-opacity: \"{}\" is not a number", opacity.value()));
            inherited.FillOpacity = *value;
        }
        if (auto stroke = node.attribute("stroke")) {
            std::string_view value = svg::Trim(stroke.value());
            if (value == "currentColor") Fail(node, "stroke: currentColor is not supported; write the colour");
            if (value != "inherit") {
                auto paint = svg::ParsePaint(value);
                if (!paint) Fail(node, fmt::format("stroke: \"{}\" is not a colour this engine reads", value));
                inherited.Stroked = paint->Type != svg::Paint::Kind::None;
            }
        }
        // Opacity and transform are not inherited in SVG, so they are only checked for being
        // readable.
        if (auto opacity = node.attribute("opacity"); opacity && !svg::Opacity(opacity.value()))
            Fail(node, fmt::format("opacity: \"{}\" is not a number", opacity.value()));
        if (auto transform = node.attribute("transform"); transform && !svg::Transform(transform.value()))
            Fail(node, fmt::format("transform: \"{}\" is not readable", transform.value()));
    }

    // Takes the inherited values by copy, so what one child sets never reaches its siblings. A
    // definition is checked like anything else but adds no shapes.
    void Visit(pugi::xml_node node, Inherited inherited, int layer, bool definition) {
        if (node.type() != pugi::node_element) return;
        std::string_view element = node.name();
        // Editors' own elements (sodipodi:namedview, ...) are not drawn.
        if (element.find(':') != std::string_view::npos) return;
        for (const auto& refused : RefusedElements)
            if (refused.Element == element) Fail(node, fmt::format("<{}>: {}", element, refused.Reason));
        if (Among(element, DescriptiveElements)) return;
        bool drawn = Among(element, DrawnElements);
        bool container = element == "g" || element == "svg";
        bool defining = Among(element, DefinitionElements);
        if (!drawn && !container && !defining) Fail(node, fmt::format("<{}> is not supported", element));

        Lift(node);
        CheckAttributes(node);
        ReadProperties(node, inherited);

        if (drawn && layer >= 0 && !definition) {
            if (auto opacity = node.attribute("opacity"); opacity && element != "use" && !inherited.Stroked) {
                // On a shape with no stroke, opacity and fill-opacity draw the same; keep one of them.
                inherited.FillOpacity *= *svg::Opacity(opacity.value());
                node.remove_attribute(opacity);
            }
            // Stays empty for a fill of none or a gradient, and for a line, which has no inside to
            // fill.
            std::optional<VectorFill> fill;
            if (inherited.Fill.Type == svg::Paint::Kind::Color && element != "line")
                fill = VectorFill{inherited.Fill.Color, inherited.FillOpacity};
            // ShapeOfNode, Shapes and ShapeIds must grow together, because one index serves all
            // three.
            _document.ShapeOfNode.emplace(node.internal_object(), static_cast<int>(_document.Shapes.size()));
            _document.Shapes.push_back({node, fill});
            _layout->ShapeIds.emplace_back(node.attribute("id").value());
        }
        // A use draws an element that stands elsewhere in the tree and is visited there.
        if (element == "use") return;
        // Children of a shape or a definition count as definitions, at any depth, so they are
        // checked without being recorded.
        for (auto child : node.children())
            Visit(child, inherited, drawn ? -1 : layer, definition || defining || drawn);
    }

    std::string_view _name;
    std::string_view _text;
    VectorDocument& _document;
    // Set in Run before the first Visit, and owned by the layout that Run builds.
    VectorLayout* _layout = nullptr;
};

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

Handle OpenHandle(const VectorDocument& document, const std::string& text) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw VectorError(fmt::format("{}: the rasteriser refused the picture: {}", document.Name, message));
    }
    return handle;
}

} // namespace

// Writes the look over whatever the last one left. Fills are matched to shapes by index, so the
// look must share this document's layout; VectorImage::Check sees to that.
void VectorDocument::Apply(const VectorLook& look) {
    auto fills = look.AllFills();
    for (size_t i = 0; i < Shapes.size(); ++i) {
        auto node = Shapes[i].Node;
        if (const auto& fill = fills[i]) {
            SetAttribute(node, "fill", fmt::format("#{:02x}{:02x}{:02x}", fill->Color.r, fill->Color.g, fill->Color.b));
            // The hex colour carries no alpha, so alpha goes into the opacity: opacity 0.5 with
            // alpha 128 writes 0.25098.
            float opacity = Mathf::Clamp01(fill->Opacity) * (fill->Color.a / 255.0f);
            SetAttribute(node, "fill-opacity", fmt::format("{:.6g}", opacity));
        } else if (Shapes[i].Authored) {
            // Removing the attribute would not do: the shape would then inherit a group's fill, or
            // SVG's black.
            SetAttribute(node, "fill", "none");
        }
    }
    // A shown layer gets its authored display back, or loses the attribute if it had none.
    for (int i = 0; i < static_cast<int>(Layers.size()); ++i) {
        auto node = Layers[i].Node;
        if (!look.LayerVisible(i))
            SetAttribute(node, "display", "none");
        else if (Layers[i].AuthoredDisplay)
            SetAttribute(node, "display", *Layers[i].AuthoredDisplay);
        else
            node.remove_attribute("display");
    }
}

std::string VectorDocument::Write(const VectorLook& look) {
    Apply(look);
    std::ostringstream out;
    Xml.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(out).str();
}

// Relies on the members' order in the class: _document is set before _authored reads its layout.
VectorImage::VectorImage(std::unique_ptr<VectorDocument> document)
    : _document(std::move(document)), _authored(_document->Layout), _id(NextImageId++) {
    auto fills = _authored.AllFills();
    for (size_t i = 0; i < _document->Shapes.size(); ++i)
        fills[i] = _document->Shapes[i].Authored;
}

// Defined here, where VectorDocument is complete, because destroying the unique_ptr needs the full
// type. A moved-from picture holds no document, so methods that read it must not be called.
VectorImage::VectorImage(VectorImage&&) noexcept = default;
VectorImage& VectorImage::operator=(VectorImage&&) noexcept = default;
VectorImage::~VectorImage() = default;

VectorImage VectorImage::Parse(std::string_view name, std::string_view text) {
    UseXmlMemory();
    auto document = std::make_unique<VectorDocument>();
    document->Name = name;
    Parser(name, text, *document).Run();
    Vector2 pivot{0.5f, 0.5f};
    auto root = document->Xml.document_element();
    if (auto authored = root.attribute("data-pivot")) {
        auto values = svg::Numbers(authored.value());
        if (!values || values->size() != 2)
            throw VectorError(fmt::format("{}: /svg: data-pivot \"{}\" is not two numbers", name, authored.value()));
        pivot = {(*values)[0], (*values)[1]};
    }
    Vector4 slice;
    if (auto authored = root.attribute("data-slice")) {
        auto values = svg::Numbers(authored.value());
        Vector2 size = document->Size;
        // The count is tested first, as the later tests index the values. In a picture 64 wide,
        // left 40 and right 30 are refused because 70 exceeds 64.
        if (!values || values->size() != 4 ||
            std::any_of(values->begin(), values->end(), [](float v) { return v < 0; }) ||
            (*values)[0] + (*values)[2] > size.x || (*values)[1] + (*values)[3] > size.y)
            throw VectorError(fmt::format(
                "{}: /svg: data-slice \"{}\" is not four lengths (left bottom right top) that fit the picture", name,
                authored.value()));
        slice = {(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
    }
    VectorImage image(std::move(document));
    image._pivot = pivot;
    image._slice = slice;
    // Comes after the pivot is set, since bounds are given around it.
    image._bounds = image.Bounds(image._authored);
    return image;
}

const std::string& VectorImage::Name() const {
    return _document->Name;
}

Vector2 VectorImage::Size() const {
    return _document->Size;
}

int VectorImage::LayerCount() const {
    return _authored.LayerCount();
}

const std::string& VectorImage::LayerId(int layer) const {
    return _authored.LayerId(layer);
}

std::optional<int> VectorImage::FindLayer(std::string_view id) const {
    return _authored.FindLayer(id);
}

// Compares which layout it is, not what it contains, so a look from a second parse of the same
// text is refused too.
void VectorImage::Check(const VectorLook& look) const {
    if (look._layout != _document->Layout)
        throw std::invalid_argument(fmt::format("{}: the look belongs to another picture", _document->Name));
}

std::string VectorImage::Document(const VectorLook& look) const {
    Check(look);
    return _document->Write(look);
}

Rect VectorImage::Bounds(const VectorLook& look) const {
    Check(look);
    // Measured on the geometry: the rasteriser's own measure sometimes takes the origin in.
    return VectorMesh::Build(*this, look, 0.05f).Bounds();
}

VectorRaster VectorImage::Rasterise(const VectorLook& look, float density) const {
    Check(look);
    Vector2 size = _document->Size;
    constexpr int MaxSide = 8192;
    // Written as a negation so that a density that is not a number fails as well. A side of
    // exactly 8192 px passes.
    if (!(density > 0) || size.x * density > MaxSide || size.y * density > MaxSide)
        throw VectorError(
            fmt::format("{}: density {} gives no picture of at most {} px a side", _document->Name, density, MaxSide));
    VectorRaster raster;
    raster.Density = density;
    // A hair under a whole pixel stays one pixel, so 64 units at density 1 make 64 px and not 65.
    raster.Width = std::max(1, int(std::ceil(size.x * density - 1e-3f)));
    raster.Height = std::max(1, int(std::ceil(size.y * density - 1e-3f)));
    // The picture's top edge stays exact and rounding adds space below and to the right. A height
    // of 10.5 units at density 1 and pivot 0.5 gives 11 px, with the top at 5.25 and the bottom at
    // -5.75.
    float top = size.y * (1.0f - _pivot.y);
    float areaWidth = raster.Width / density, areaHeight = raster.Height / density;
    raster.Area = Rect{-_pivot.x * size.x, top - areaHeight, areaWidth, areaHeight};

    auto handle = OpenHandle(*_document, _document->Write(look));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.Width, raster.Height);
    cairo_t* cairo = cairo_create(surface);
    // Uses the unrounded size, so the drawing is scaled by exactly the density and not stretched
    // to fill the last partial pixel.
    RsvgRectangle viewport{0, 0, size.x * density, size.y * density};
    GError* error = nullptr;
    bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    // Cairo may hold back drawing, so the surface has to be flushed before its bytes are read
    // directly.
    cairo_surface_flush(surface);
    if (!drawn) {
        cairo_surface_destroy(surface);
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw VectorError(fmt::format("{}: the rasteriser failed: {}", _document->Name, message));
    }
    // Cairo keeps each pixel as a native-endian 0xAARRGGBB word, already premultiplied.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are found by cairo's stride in bytes, which it chooses itself and need not equal four
    // times the width.
    int stride = cairo_image_surface_get_stride(surface);
    raster.Pixels.resize(size_t(raster.Width) * raster.Height * 4);
    uint8_t* out = raster.Pixels.data();
    for (int y = 0; y < raster.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < raster.Width; ++x) {
            // Shifting the word gives RGBA bytes whatever the machine's byte order: half-covered
            // red, 0x80800000, comes out as 80 00 00 80.
            uint32_t pixel = row[x];
            *out++ = uint8_t(pixel >> 16);
            *out++ = uint8_t(pixel >> 8);
            *out++ = uint8_t(pixel);
            *out++ = uint8_t(pixel >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return raster;
}

} // namespace engine
