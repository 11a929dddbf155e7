/*
 * Renders the images of an SVG sheet into sprites. The constructor indexes the styles and ids of
 * the common file and the sheet; render then takes each image, builds a small document with only
 * what it refers to, and has librsvg draw that on a canvas. The index holds handles into the two
 * parsed documents, which therefore stay members for as long as the sheet lives. Broken input ends
 * in a DataError that names the file.
 */
#include "pack/graphics/Sheet.h"

#include "pack/graphics/Canvas.h"
#include "pack/support/XmlText.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"
#include "platform/data/Xml.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace tools::pack {
namespace {

using platform::format;

pugi::xml_document loadSvg(const Path& file) {
    // The spaces between the spans of a text are part of it.
    return platform::parseXml(readFile(file), file.string(), pugi::parse_default | pugi::parse_ws_pcdata);
}

/// Calls `visit` for `node` and every element inside it.
template <typename Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    // Parents come before their children. Text nodes are passed over, as only elements are
    // followed.
    visit(node);
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            forEachElement(child, visit);
    }
}

/// Adds the id of each "url(#id)" in `text` to `ids`.
void collectUrls(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view OPENING = "url(";
    for (auto at = text.find(OPENING); at != text.npos; at = text.find(OPENING, at + 1)) {
        // Skips the hash, quotes and spaces, so that url(#glow) and url('#glow') both give "glow".
        // If nothing closes the id, the rest of the text is taken.
        const auto start = text.find_first_not_of("#'\" ", at + OPENING.size());
        if (start != text.npos)
            ids.emplace_back(text.substr(start, text.find_first_of(")'\" ", start) - start));
    }
}

void collectReferences(pugi::xml_node root, std::vector<std::string>& ids) {
    forEachElement(root, [&](pugi::xml_node element) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            // Matches both "href" and "xlink:href". Values without a leading hash, such as
            // embedded image data, refer to no element and are ignored.
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
                ids.emplace_back(value.substr(1));
            collectUrls(value, ids);
        }
    });
}

// Climbs until it meets `ancestor` or runs out of parents. A node counts as being within itself.
bool isWithin(pugi::xml_node node, pugi::xml_node ancestor) {
    while (node && node != ancestor)
        node = node.parent();
    return node == ancestor;
}

/// The length in design pixels, or 0 when it is not a plain whole number.
int wholeLength(pugi::xml_attribute length) {
    // Compares the number, printed again, with the text: "64" passes, while "64px", "12.5" and a
    // missing attribute give 0.
    return std::to_string(length.as_int()) == length.value() ? length.as_int() : 0;
}

/// Draws `svg` over the whole canvas; gives what went wrong, if anything.
std::string drawSvg(ByteView svg, const Canvas& canvas, platform::BitmapSize size) {
    // GLib wants the error to be null when passed on. It still is at the second call, which is
    // reached only if loading gave a handle.
    GError* error = nullptr;
    if (RsvgHandle* handle = rsvg_handle_new_from_data(svg.data(), svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
        rsvg_handle_render_document(handle, canvas.context(), &viewport, &error);
        g_object_unref(handle);
    }
    // The message belongs to the error, so it is copied before that is freed.
    std::string problem = error ? error->message : "";
    g_clear_error(&error);
    return problem;
}

} // namespace

Sheet::Sheet(const Path& file, const Path& commonFile)
    : fileName_(file.string()), common_(loadSvg(commonFile)), sheet_(loadSvg(file)) {
    // The common file goes first, which puts its styles ahead of the sheet's; in CSS, the later of
    // two equally specific rules wins.
    for (const pugi::xml_node root : {common_.document_element(), sheet_.document_element()}) {
        std::map<std::string, pugi::xml_node> elements;
        forEachElement(root, [&](pugi::xml_node element) {
            if (std::string_view(element.name()) == "style")
                styles_.push_back(element);
            // emplace leaves an existing entry alone and reports false. The map is new for each
            // file, so only a repeat within one file fails.
            if (const pugi::xml_attribute id = element.attribute("id");
                id && !elements.emplace(id.value(), element).second)
                fail(element, "this id is used twice");
        });
        // merge takes over only ids not yet present. If both files define "shadow", the one from
        // the sheet stays, as its map receives the common one.
        elements.merge(elementsById_);
        elementsById_ = std::move(elements);
    }
}

std::vector<Sprite> Sheet::render(double scale) const {
    std::vector<Sprite> sprites;
    // Only direct children of the root are images; an svg element nested deeper is part of the
    // image around it.
    for (const pugi::xml_node image : sheet_.document_element().children("svg"))
        sprites.push_back(renderImage(image, scale));
    if (sprites.empty())
        throw platform::DataError("holds no <svg> images", fileName_);
    return sprites;
}

Sprite Sheet::renderImage(pugi::xml_node image, double scale) const {
    const std::string name = image.attribute("id").value();
    const platform::BitmapSize design{wholeLength(image.attribute("width")),
                                      wholeLength(image.attribute("height"))};
    if (name.empty() || !design.isSane())
        fail(image, "an image needs an id, and a width and a height in whole pixels");

    // Rounds up so that no partial pixel is cut off: 25 at scale 0.5 is 12.5 and becomes 13. The
    // drawing is then stretched slightly to fill it, which preserveAspectRatio "none" permits.
    const platform::BitmapSize size{static_cast<int>(std::ceil(design.width * scale)),
                                    static_cast<int>(std::ceil(design.height * scale))};
    const Canvas canvas(size.width, size.height);
    if (const std::string problem = drawSvg(standaloneSvg(image), canvas, size); !problem.empty())
        fail(image, problem);
    return {name, canvas.toBitmap()};
}

/// Each image is drawn from a document of its own, because every translucent element costs the renderer a
/// scratch surface as large as the whole document.
Bytes Sheet::standaloneSvg(pugi::xml_node image) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    // Carries over the root's namespaces and inherited drawing attributes; those that must differ
    // are replaced below.
    for (const pugi::xml_attribute attribute : sheet_.document_element().attributes())
        root.append_copy(attribute);
    // Removes first, because append_attribute would otherwise leave the name in the element twice.
    const auto set = [&](const char* name, const std::string& value) {
        root.remove_attribute(name);
        root.append_attribute(name) = value.c_str();
    };
    // The copied image keeps its x and y, so the view box has to start there: an image of 64 x 32
    // at 100, 40 gives "100 40 64 32". A missing x or y reads as 0.
    const auto number = [&](const char* name) { return image.attribute(name).as_double(); };
    set("xmlns", "http://www.w3.org/2000/svg");
    set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    set("width", "100%");
    set("height", "100%");
    set("viewBox", format("%s %s %s %s", number("x"), number("y"), number("width"), number("height")));
    set("preserveAspectRatio", "none");

    for (const pugi::xml_node style : styles_)
        root.append_copy(style);
    // Inside "defs" the parts can be referred to but are not drawn themselves.
    pugi::xml_node definitions = root.append_child("defs");
    for (const pugi::xml_node part : partsUsedBy(image))
        definitions.append_copy(part);
    root.append_copy(image);
    // Raw output adds no indentation, which could otherwise show up as spaces in texts.
    return xmlBytes(document, pugi::format_raw);
}

/// The elements outside `image` that it or a style refers to, directly or through one another.
std::vector<pugi::xml_node> Sheet::partsUsedBy(pugi::xml_node image) const {
    // A work list of ids. If the image uses gradient "a" and that refers to "b", then "a" is taken
    // off and added to the parts, which puts "b" on the list for a later round.
    std::vector<std::string> pending;
    for (const pugi::xml_node style : styles_) {
        for (const pugi::xml_node text : style.children())
            collectUrls(text.value(), pending);
    }
    collectReferences(image, pending);

    std::vector<pugi::xml_node> parts;
    while (!pending.empty()) {
        const auto found = elementsById_.find(pending.back());
        if (found == elementsById_.end())
            fail(image, format("nothing has the id \"%s\"", pending.back()));
        // Removed only after the error message has used it, and before collectReferences can put
        // other ids at the back.
        pending.pop_back();
        const pugi::xml_node part = found->second;
        // Elements inside the image come along with its copy. Skipping parts already found avoids
        // duplicate ids and ends the loop when parts refer to each other in a circle.
        if (!isWithin(part, image) && std::find(parts.begin(), parts.end(), part) == parts.end()) {
            parts.push_back(part);
            collectReferences(part, pending);
        }
    }
    return parts;
}

// Never returns, so callers can go on as if the condition they checked holds.
void Sheet::fail(pugi::xml_node image, std::string_view problem) const {
    throw platform::DataError(problem, format("%s, \"%s\"", fileName_, image.attribute("id").value()));
}

} // namespace tools::pack
