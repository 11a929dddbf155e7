/*
 * Tells how to try each reader of the game's files: where good samples come from, and how to open
 * an input that may be damaged. READERS pairs a function that makes the samples with one that
 * makes a Trial, which is then called with one input at a time. A trial passes if it returns;
 * mayRefuse() lets platform::DataError count as a proper refusal, while other exceptions go on to
 * the caller. Most trials also draw, play, read out or write again what they opened, since some
 * faults show only in use.
 */
#include "soak/readers/Readers.h"

#include "animation/RigletMC.h"
#include "animation/ScmlData.h"
#include "animation/ScmlParser.h"
#include "animation/TexturePack.h"
#include "app/BuildSettings.h"
#include "app/Constants.h"
#include "platform/data/Amf3.h"
#include "platform/data/DataError.h"
#include "platform/data/Dds.h"
#include "platform/data/Envelope.h"
#include "platform/data/Png.h"
#include "platform/data/Xml.h"
#include "platform/display/Batcher.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/headless/CountingRenderer.h"
#include "soak/Content.h"
#include "soak/readers/SaveReader.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace tools::soak {
namespace {

using platform::Bytes;
using platform::ByteView;
using platform::Json;
using Samples = std::vector<Bytes>;

constexpr std::string_view GRAPHICS_LIBRARY = "library_graphics_low";
constexpr std::array SAMPLE_CHARACTERS{"character0.dat", "character20.dat", "character106.dat"};
/// Short samples are tried, and changed where it matters, far more often than whole files.
constexpr std::size_t SAMPLE_ELEMENTS = 100;
// Holds a line break, two-byte characters and, at the end, a byte that UTF-8 never uses, so the
// code for text meets bad input even in an unchanged sample.
constexpr std::string_view SAMPLE_TEXT = "AVAST! A text of several words,\nand 2 lines: \xc2\xbf"
                                         "Qu\xc3\xa9? \xff";

/// The first atlas of the game, and the means to draw from it.
struct Easel {
    // The members are set up in the order in which they stand: the sheet needs the library and the
    // renderer, and the atlas needs the sheet.
    platform::Zip library = openLibrary(GRAPHICS_LIBRARY);
    platform::CountingRenderer renderer;
    platform::Batcher batcher;
    platform::Texture sheet = platform::Texture::fromPng(renderer, library.read("atlas1_low.png"), 0.5);
    platform::TextureAtlas atlas{"atlas1", sheet,
                                 platform::parseXml(library.read("atlas1_def_low.xml"), "atlas1")};

    void draw(platform::DisplayObject& object) { batcher.render(object, renderer); }
};

template <typename Read>
Reader::Trial mayRefuse(Read read) {
    return [read](ByteView input) {
        try {
            read(input);
        } catch (const platform::DataError&) {
        }
    };
}

/// The XML files, cut down to their first elements of each kind.
Samples xmlSamples(std::initializer_list<const char*> files) {
    const platform::Zip library = openLibrary(GRAPHICS_LIBRARY);
    Samples samples;
    for (const char* file : files) {
        pugi::xml_document document = platform::parseXml(library.read(file), file);
        pugi::xml_node root = document.document_element();
        std::map<std::string, std::size_t> kept;
        for (pugi::xml_node element = root.first_child(); element;) {
            // The next element is taken first, because remove_child() ends the current one and its
            // link.
            const pugi::xml_node current = std::exchange(element, element.next_sibling());
            if (++kept[current.name()] > SAMPLE_ELEMENTS) {
                root.remove_child(current);
            }
        }
        std::ostringstream text;
        document.save(text);
        samples.push_back(platform::toBytes(text.str()));
    }
    return samples;
}

Samples amfSamples() {
    const platform::Zip data = openLibrary(app::LIBRARY_DATA);
    Samples samples{openLibrary(app::LIBRARY_SCML).read(SAMPLE_CHARACTERS.front())};
    for (const std::string& file : data.files()) {
        samples.push_back(data.read(file));
    }
    return samples;
}

Reader::Trial openAmf() {
    // Whatever decode() takes, encode() must be able to write. The bytes are dropped, as only an
    // exception or a crash matters here.
    return mayRefuse([](ByteView input) { platform::amf3::encode(platform::amf3::decode(input)); });
}

/// Each animation of a few characters, as a document of its own.
Samples animationSamples() {
    Samples samples;
    for (const char* file : SAMPLE_CHARACTERS) {
        const Json whole = platform::amf3::decode(openLibrary(app::LIBRARY_SCML).read(file));
        const platform::Record root = platform::Record(whole)["spriter_data"];
        for (const platform::Record animation : root["entity"].items().at(0)["animation"].items()) {
            // Each part keeps the whole list of folders and the nesting of the full document, so
            // that the parser can read it alone. It becomes JSON text, which openAnimation()
            // parses, not AMF3 as in the library.
            const Json part{{"folder", root["folder"].json()}, {"entity", {{"animation", animation.json()}}}};
            samples.push_back(platform::toBytes(Json{{"spriter_data", part}}.dump()));
        }
    }
    return samples;
}

void playEveryAnimation(Easel& easel, const std::shared_ptr<animation::ScmlData>& document) {
    const auto pack = std::make_shared<animation::TexturePack>("pack", easel.atlas);
    try {
        pack->createTexturePack(*document);
    } catch (const std::runtime_error&) {
        return; // It names an image that the atlas lacks.
    }
    const auto puppet = std::make_shared<animation::RigletMC>(document);
    puppet->init(pack);
    for (const std::string& name : puppet->getAnimationNames()) {
        puppet->setAnimationByName(name);
        // Forwards, then backwards at one and a half times the speed. The steps below add up to
        // 3.866 seconds for each, and the first has no length, so the start is drawn as well.
        for (const double speed : {1.0, -1.5}) {
            puppet->setPlaybackSpeed(speed);
            puppet->play();
            for (const double seconds : {0.0, 0.016, 0.1, 0.25, 0.5, 3.0}) {
                puppet->advanceTime(seconds);
                easel.draw(*puppet);
            }
        }
    }
    puppet->dispose();
}

Reader::Trial openAnimation() {
    // The easel is loaded once, when the trial is made, not for each input. The shared pointer
    // lets copies of the trial use the same one.
    return mayRefuse([easel = std::make_shared<Easel>()](ByteView input) {
        const auto document = std::make_shared<animation::ScmlData>("document");
        // Told not to throw, parse() returns a discarded value for broken text, and parseScml()
        // has to cope with that as with any other wrong document.
        animation::ScmlParser::parseScml(*document, Json::parse(platform::asText(input), nullptr, false));
        playEveryAnimation(*easel, document);
    });
}

Samples atlasSamples() {
    return xmlSamples({"atlas1_def_low.xml", "atlas3_def_low.xml"});
}

Reader::Trial openAtlas() {
    return mayRefuse([easel = std::make_shared<Easel>()](ByteView input) {
        // Only the definitions come from the input; the sheet stays the one from the library.
        // Drawing every texture takes even odd regions as far as the batcher.
        const platform::TextureAtlas atlas("atlas", easel->sheet, platform::parseXml(input, "atlas"));
        for (const std::string& name : atlas.getNames()) {
            easel->draw(*std::make_shared<platform::Image>(atlas.getTexture(name)));
        }
    });
}

Samples fontSamples() {
    return xmlSamples({"droidsans_small_low.xml", "cursecasual_large_low.xml"});
}

Reader::Trial openFont() {
    return mayRefuse([easel = std::make_shared<Easel>()](ByteView input) {
        // The sheet is the atlas's, not the font's own: the glyphs show the wrong pictures, but
        // their places and sizes come from the input, and those are what is tried.
        const auto font =
            std::make_shared<platform::BitmapFont>(easel->sheet, platform::parseXml(input, "font"));
        for (const bool wrap : {true, false}) {
            const auto field =
                std::make_shared<platform::TextField>(200, 80, SAMPLE_TEXT, platform::TextFormat{font, 32});
            field->setWordWrap(wrap);
            easel->draw(*field);
        }
    });
}

Samples envelopeSamples() {
    const Bytes manifest = openLibrary(app::LIBRARY_DATA).read("dat00.dat");
    const std::string key = app::shippedBuildConfig().cKey;
    return {manifest, platform::toBytes(platform::envelope::seal(platform::asBytes(SAMPLE_TEXT), key, {}))};
}

Reader::Trial openEnvelope() {
    // There is no mayRefuse() here: open() has to return for every input, so an exception from it
    // fails the trial.
    return [key = app::shippedBuildConfig().cKey](ByteView input) {
        platform::envelope::open(platform::asText(input), key);
        // The input serves a second time as plain content: sealed and opened again, it must come
        // back byte for byte, even when it is empty.
        const auto opened = platform::envelope::open(platform::envelope::seal(input, key, {}), key);
        if (opened != Bytes(input.begin(), input.end())) {
            throw std::runtime_error("what was sealed did not come out again");
        }
    };
}

/// A renderer that wants every texture's pixels at once, as one with a GPU does, and checks that they fill
/// the sheet that the header promised.
class PixelRenderer final : public platform::Renderer {
public:
    std::unique_ptr<platform::GpuTexture> createTexture(platform::PixelSource pixels) override {
        const platform::Bitmap bitmap = pixels();
        if (bitmap.rgba.size() !=
            static_cast<std::size_t>(bitmap.width * bitmap.height * platform::Bitmap::CHANNELS))
            throw std::runtime_error("the pixels do not fill the image");
        decoded = {bitmap.width, bitmap.height};
        return std::make_unique<platform::GpuTexture>();
    }
    void beginFrame(platform::Size) override {}
    void draw(const platform::BatchState&, std::span<const platform::Vertex>) override {}
    void endFrame() override {}

    platform::BitmapSize decoded;
};

/// A piece of an image, whole blocks from `left` and `top`, and with the blocks at its right and bottom edges
/// not all shown.
struct Piece {
    // `left` and `top` must be multiples of BLOCK_SIDE; otherwise cutBlocks() rounds them up and
    // takes another part of the image than cut() does.
    int left;
    int top;
    int width;
    int height;
};
// With blocks of 4 pixels a side, 30 by 18 takes 8 by 5 blocks, which reach to 32 by 20, so the
// edge blocks are partly hidden. The second piece fills its 16 by 16 blocks exactly.
constexpr std::array TEXTURE_PIECES{Piece{0, 0, 30, 18}, Piece{128, 64, 64, 64}};
/// The opaque atlas is compressed; the others are PNG.
constexpr std::string_view COMPRESSED_ATLAS = "atlas2_low.atf";
constexpr std::string_view PNG_ATLAS = "atlas3_low.png";

platform::Bitmap cut(const platform::Bitmap& whole, const Piece& piece) {
    platform::Bitmap part = platform::Bitmap::transparent(piece.width, piece.height);
    for (int y = 0; y < piece.height; ++y) {
        const std::uint8_t* row = whole.pixel(piece.left, piece.top + y);
        std::copy(row, row + piece.width * platform::Bitmap::CHANNELS, part.pixel(0, y));
    }
    return part;
}

/// Its blocks, as they lie in the file.
Bytes cutBlocks(const Bytes& file, const Piece& piece) {
    using platform::dds::BLOCK_BYTES;
    using platform::dds::BLOCK_SIDE;
    const platform::BitmapSize whole = platform::dds::size(file);
    const auto blocks = [](int pixels) {
        return static_cast<std::size_t>((pixels + BLOCK_SIDE - 1) / BLOCK_SIDE);
    };
    Bytes part = platform::dds::header({piece.width, piece.height});
    // Also taken as the place where the blocks of `file` begin, so the file's own header must be
    // as long as the one made here.
    const std::size_t header = part.size();
    for (std::size_t row = 0; row < blocks(piece.height); ++row) {
        // Blocks lie row after row. In a sheet 1024 pixels wide, which is 256 blocks, the piece at
        // 128, 64 begins at block 16 * 256 + 32 = 4128, and each further row of it 256 blocks on.
        const std::size_t first =
            header + ((blocks(piece.top) + row) * blocks(whole.width) + blocks(piece.left)) * BLOCK_BYTES;
        part.insert(part.end(), file.begin() + first,
                    file.begin() + first + blocks(piece.width) * BLOCK_BYTES);
    }
    return part;
}

/// Pieces of the game's atlases of both kinds.
Samples textureSamples() {
    const platform::Zip library = openLibrary(GRAPHICS_LIBRARY);
    const Bytes compressed = library.read(std::string(COMPRESSED_ATLAS));
    const platform::Bitmap plain = platform::png::decode(library.read(std::string(PNG_ATLAS)));
    Samples samples;
    for (const Piece& piece : TEXTURE_PIECES) {
        samples.push_back(cutBlocks(compressed, piece));
        samples.push_back(platform::png::encode(cut(plain, piece)));
    }
    return samples;
}

/// Makes a texture of the input as each kind of file that the game loads, and draws what it takes, in colour
/// and grey.
Reader::Trial openTexture() {
    struct Viewer {
        PixelRenderer renderer;
        platform::Batcher batcher;
    };
    using MakeTexture = platform::Texture (*)(platform::Renderer&, Bytes, double);
    return [viewer = std::make_shared<Viewer>()](ByteView input) {
        // Each input is tried as both kinds, with a try block for each, so that a refusal as DDS
        // does not keep it from the PNG reader.
        for (const MakeTexture make : {&platform::Texture::fromDds, &platform::Texture::fromPng}) {
            try {
                const platform::Texture texture =
                    make(viewer->renderer, Bytes(input.begin(), input.end()), 1);
                const platform::Size sheet = texture.sheet()->pixels();
                // `decoded` is set by createTexture() during make(), so this holds the size that
                // the texture claims against that of the pixels that came out.
                if (sheet.width != viewer->renderer.decoded.width ||
                    sheet.height != viewer->renderer.decoded.height)
                    throw std::runtime_error("the pixels are not of the size that the header gives");
                const auto image = std::make_shared<platform::Image>(texture);
                for (const bool grey : {false, true}) {
                    image->setDesaturated(grey);
                    viewer->batcher.render(*image, viewer->renderer);
                }
            } catch (const platform::DataError&) {
            }
        }
    };
}

/// The library of data files, which holds the most files and the smallest.
Samples archiveSamples() {
    // The bytes of the archive as a whole, so that changes can strike its directory as well as the
    // files in it.
    return {libraryFile(app::LIBRARY_DATA)};
}

Reader::Trial openArchive() {
    return mayRefuse([](ByteView input) {
        const platform::Zip archive(Bytes(input.begin(), input.end()), "archive");
        for (const std::string& file : archive.files()) {
            try {
                archive.read(file);
            } catch (const platform::DataError&) {
                // One damaged file leaves the others to be read.
            }
        }
    });
}

// The sample and trial functions run only when called, so the table itself opens no library.
// readerNamed() returns the first match, so each name must stand here once.
constexpr Reader READERS[] = {
    {"amf3", amfSamples, openAmf},
    {"animation", animationSamples, openAnimation, true},
    {"atlas", atlasSamples, openAtlas},
    {"font", fontSamples, openFont},
    {"envelope", envelopeSamples, openEnvelope},
    {"save", saveSamples, openSave, true},
    {"texture", textureSamples, openTexture},
    {"archive", archiveSamples, openArchive},
};

} // namespace

// The span, like the references from readerNamed(), stays valid for the whole run, as READERS is
// static.
std::span<const Reader> allReaders() {
    return READERS;
}

const Reader& readerNamed(std::string_view name) {
    for (const Reader& reader : READERS) {
        if (reader.name == name) {
            return reader;
        }
    }
    throw std::runtime_error("there is no reader \"" + std::string(name) + '"');
}

} // namespace tools::soak
