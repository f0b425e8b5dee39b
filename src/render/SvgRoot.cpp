#include "render/SvgRoot.h"

#include <libxml/parser.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace fw::render {

namespace {

constexpr char kSvgNamespace[] = "http://www.w3.org/2000/svg";

struct Reading {
    int depth = 0;
    bool rootIsSvg = false;
    SvgRoot root;
};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Four numbers apart by white space or a comma, as SVG writes a viewBox; anything else is left
// to librsvg.
std::optional<stage::Rect> plainViewBox(std::string_view text) {
    double values[4];
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        while (p < end && isSpace(*p))
            ++p;
        if (i > 0 && p < end && *p == ',') {
            ++p;
            while (p < end && isSpace(*p))
                ++p;
        }
        auto [next, ec] = std::from_chars(p, end, values[i]);
        if (ec != std::errc() || next == p || !std::isfinite(values[i]))
            return std::nullopt;
        p = next;
    }
    while (p < end && isSpace(*p))
        ++p;
    if (p != end || values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return stage::Rect{values[0], values[1], values[2], values[3]};
}

bool equals(const xmlChar* a, const char* b) {
    return a != nullptr && std::strcmp(reinterpret_cast<const char*>(a), b) == 0;
}

Reading& readingOf(void* context) {
    return *static_cast<Reading*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void startElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
                  int attributeCount, int, const xmlChar** attributes) {
    Reading& reading = readingOf(context);
    if (reading.depth++ != 0)
        return;
    reading.rootIsSvg = equals(name, "svg") && (uri == nullptr || equals(uri, kSvgNamespace));
    // Each attribute is five pointers: name, prefix, namespace, value and the value's end.
    for (int i = 0; i < attributeCount; ++i) {
        const xmlChar* const* a = attributes + 5 * i;
        if (equals(a[0], "viewBox") && a[2] == nullptr) {
            const char* value = reinterpret_cast<const char*>(a[3]);
            reading.root.viewBox = plainViewBox({value, static_cast<std::size_t>(a[4] - a[3])});
        }
    }
}

void endElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    --readingOf(context).depth;
}

void ignoreText(void*, const xmlChar*, int) {}
void ignoreReference(void*, const xmlChar*) {}

// Most documents have no document type and need no document at all.
void startDocument(void*) {}

// One with a document type gets libxml2's own, so that declared entities resolve as librsvg
// resolves them.
void internalSubset(void* context, const xmlChar* name, const xmlChar* externalId, const xmlChar* systemId) {
    if (static_cast<xmlParserCtxtPtr>(context)->myDoc == nullptr)
        xmlSAX2StartDocument(context);
    xmlSAX2InternalSubset(context, name, externalId, systemId);
}

const xmlSAXHandler& handler() {
    static const xmlSAXHandler sax = [] {
        xmlSAXHandler h;
        std::memset(&h, 0, sizeof h);
        xmlSAXVersion(&h, 2);
        h.startDocument = startDocument;
        h.internalSubset = internalSubset;
        h.startElementNs = startElement;
        h.endElementNs = endElement;
        h.characters = ignoreText;
        h.ignorableWhitespace = ignoreText;
        h.cdataBlock = ignoreText;
        h.reference = ignoreReference;
        h.comment = nullptr;
        h.processingInstruction = nullptr;
        return h;
    }();
    return sax;
}

std::string reason(xmlParserCtxtPtr context) {
    const xmlError* error = xmlCtxtGetLastError(context);
    if (error == nullptr || error->message == nullptr)
        return "not well-formed XML";
    std::string message = error->message;
    while (!message.empty() && isSpace(message.back()))
        message.pop_back();
    return message + " (line " + std::to_string(error->line) + ")";
}

void freeDocument(xmlParserCtxtPtr context) {
    if (context->myDoc != nullptr)
        xmlFreeDoc(context->myDoc);
    context->myDoc = nullptr;
}

struct FreeContext {
    void operator()(xmlParserCtxtPtr context) const {
        freeDocument(context);
        xmlFreeParserCtxt(context);
    }
};

// Each thread keeps its parser: a new one per document makes and frees a dictionary, and
// libxml2 frees dictionaries under one lock for the whole process, which eight loading threads
// then queue on.
// Returns it holding `document` (whose first bytes tell the encoding), not yet parsed.
xmlParserCtxtPtr threadParser(std::string_view document) {
    thread_local std::unique_ptr<xmlParserCtxt, FreeContext> parser;
    const int size = static_cast<int>(document.size());
    if (!parser) {
        xmlSAXHandler sax = handler();
        parser.reset(xmlCreatePushParserCtxt(&sax, nullptr, document.data(), size, nullptr));
        if (!parser)
            throw std::runtime_error("out of memory");
    } else if (xmlCtxtResetPush(parser.get(), document.data(), size, nullptr, nullptr) != 0) {
        throw std::runtime_error("out of memory");
    }
    return parser.get();
}

}  // namespace

SvgRoot readSvgRoot(std::string_view document) {
    // libxml2 sets up its globals once, before threads share it.
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
    if (document.size() > static_cast<std::size_t>(INT_MAX))
        throw std::runtime_error("larger than 2 GiB");

    // libxml2's push parser calls an empty document one with extra content at its end.
    if (document.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw std::runtime_error("the document is empty");
    xmlParserCtxtPtr context = threadParser(document);
    Reading reading;
    context->_private = &reading;
    xmlCtxtUseOptions(context, XML_PARSE_NONET | XML_PARSE_BIG_LINES | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    const int failed = xmlParseChunk(context, nullptr, 0, 1);
    context->_private = nullptr;
    freeDocument(context);
    if (failed != 0 || context->wellFormed == 0)
        throw std::runtime_error(reason(context));
    if (!reading.rootIsSvg)
        throw std::runtime_error("the root element is not <svg>");
    return reading.root;
}

}  // namespace fw::render
