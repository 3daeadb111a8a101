/*
 * Builds the reply document and prints it as JSON text. A Document owns two cJSON trees, the array
 * of result entries and the template, and results are appended to both unless they are for the
 * template alone. Document::print then writes the two trees and the scale name into one text
 * through Printer, which keeps its own stack of open containers.
 */
#include "frame/document.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace frame {
namespace {

void appendString(std::string& out, const char* text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    switch (*p) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (*p < 0x20) {
          out += "\\u00";
          out += kHex[*p >> 4];
          out += kHex[*p & 0xF];
        } else {
          out += static_cast<char>(*p);
        }
    }
  }
  out += '"';
}

void appendFormatted(std::string& out, double v, std::chars_format format, int precision) {
  char buffer[400];
  // The error code can be ignored: the longest text asked for is a whole number below 1e60, at
  // most 60 digits and a sign.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
  out.append(buffer, result.ptr);
}

// The number forms the host has always received for template numbers.
void appendNumber(std::string& out, double v) {
  bool inIntRange = v >= INT_MIN && v <= INT_MAX;
  if (!std::isfinite(v)) {
    out += "null";  // 1e999 parses as infinity, which JSON cannot carry
  } else if (v == 0) {
    // Minus zero lands here too and loses its sign.
    out += '0';
  } else if (inIntRange && std::fabs(std::trunc(v) - v) <= DBL_EPSILON) {
    // 3.0 prints as 3. A value within DBL_EPSILON of zero, such as 1e-17, also passes the test and
    // prints as 0.
    char buffer[16];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(v)).ptr);
  } else if (std::fabs(std::floor(v) - v) <= DBL_EPSILON && std::fabs(v) < 1.0e60) {
    // Whole numbers beyond int keep all their digits: 3e9 prints as 3000000000.
    appendFormatted(out, v, std::chars_format::fixed, 0);
  } else if (std::fabs(v) < 1.0e-6 || std::fabs(v) > 1.0e9) {
    // 1234567890.5 prints as 1.234568e+09, whereas 1.5 takes the last branch and prints as
    // 1.500000.
    appendFormatted(out, v, std::chars_format::scientific, 6);
  } else {
    appendFormatted(out, v, std::chars_format::fixed, 6);
  }
}

void appendScalar(std::string& out, const cJSON* item) {
  // The low byte is the type; cJSON keeps flags such as cJSON_IsReference in the bits above it.
  switch (item->type & 0xFF) {
    case cJSON_False: out += "false"; break;
    case cJSON_True: out += "true"; break;
    case cJSON_NULL: out += "null"; break;
    case cJSON_Number: appendNumber(out, item->valuedouble); break;
    case cJSON_String: appendString(out, item->valuestring ? item->valuestring : ""); break;
    case cJSON_Raw: out += item->valuestring ? item->valuestring : ""; break;
    default: out += "null"; break;
  }
}

bool isContainer(const cJSON* item) { return cJSON_IsObject(item) || cJSON_IsArray(item); }

// Iterative, so that a template nested as deep as the parser allows cannot
// exhaust the host thread's stack.
class Printer {
 public:
  explicit Printer(std::string& out) : out_(out) {}

  void run(const cJSON* root, std::size_t depth) {
    if (!isContainer(root)) return appendScalar(out_, root);
    open(root, depth);
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (!top.next) {
        close(top);
        stack_.pop_back();
        continue;
      }
      const cJSON* item = top.next;
      // Advanced before the child is opened, so that the loop resumes with the next sibling once
      // the child's frame is popped.
      top.next = item->next;
      bool object = cJSON_IsObject(top.container);
      if (item != top.container->child) out_ += object ? ",\n" : ", ";
      if (object) {
        out_.append(top.depth + 1, '\t');
        appendString(out_, item->string ? item->string : "");
        out_ += ":\t";
      }
      if (isContainer(item))
        open(item, top.depth + 1);  // invalidates `top`
      else
        appendScalar(out_, item);
    }
  }

 private:
  // One open container: `next` is the child still to print, null when the container can be closed.
  // Members of an object are indented by depth + 1 tabs.
  struct Frame {
    const cJSON* container;
    const cJSON* next;
    std::size_t depth;
  };

  void open(const cJSON* item, std::size_t depth) {
    bool object = cJSON_IsObject(item);
    out_ += object ? "{\n" : "[";
    stack_.push_back(Frame{item, item->child, depth});
  }

  void close(const Frame& frame) {
    if (!cJSON_IsObject(frame.container)) {
      out_ += ']';
      return;
    }
    // An object with members closes on a new line at its own depth. An empty one already has its
    // line break from `open` and gets one tab less: at depth 2 it is a brace, a line break, one
    // tab and a brace.
    if (frame.container->child) {
      out_ += '\n';
      out_.append(frame.depth, '\t');
    } else if (frame.depth > 1) {
      out_.append(frame.depth - 1, '\t');
    }
    out_ += '}';
  }

  std::string& out_;
  std::vector<Frame> stack_;
};

void appendPrinted(std::string& out, const cJSON* item, std::size_t depth) {
  if (item) Printer(out).run(item, depth);
}

// Appended after the existing members: a name already there occurs twice.
void addText(cJSON* object, const char* name, const char* text) {
  cJSON* value = cJSON_CreateString(text);
  if (!value) throw std::bad_alloc();
  if (!cJSON_AddItemToObject(object, name, value)) {
    // cJSON takes ownership only when the add succeeds, so a refused value is still ours to
    // delete.
    cJSON_Delete(value);
    throw std::bad_alloc();
  }
}

// strcmp compares the bytes as unsigned char.
bool byName(const Result* a, const Result* b) { return std::strcmp(a->name, b->name) < 0; }

}  // namespace

std::string textReply(const char* name, const char* text) {
  Tree reply = checked(cJSON_CreateObject());
  addText(reply.get(), name, text);
  return print(reply.get());
}

std::string print(const cJSON* item) {
  std::string out;
  appendPrinted(out, item, 0);
  return out;
}

// The entry and the template both belong to the Document, so an Entry must not be used after it is
// gone.
Entry& Entry::add(const char* name, const std::string& text) {
  addText(entry_, name, text.c_str());
  addText(tmpl_, name, text.c_str());
  return *this;
}

Entry& Entry::add(const std::vector<Result>& results) {
  for (const Result& result : results) add(result.name, result.text);
  return *this;
}

Document::Document(Tree tmpl) : tmpl_(std::move(tmpl)), entries_(checked(cJSON_CreateArray())) {}

void Document::templateOnly(const char* name, const std::string& text) {
  addText(tmpl_.get(), name, text.c_str());
}

// The template takes every result in the given order, repeats included; the new entry takes them
// sorted, one per name. Names b, a, b give the template b, a, b and the entry a, b with the text
// of the first b.
Entry Document::entry(const std::vector<Result>& first) {
  Tree entry = checked(cJSON_CreateObject());
  std::vector<const Result*> ordered;
  ordered.reserve(first.size());
  for (const Result& result : first) {
    addText(tmpl_.get(), result.name, result.text.c_str());
    ordered.push_back(&result);
  }
  // The sort must be stable: equal names keep their given order, and the loop below keeps the
  // first of each run.
  std::stable_sort(ordered.begin(), ordered.end(), byName);
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const Result& result = *ordered[i];
    if (i == 0 || byName(ordered[i - 1], &result)) addText(entry.get(), result.name, result.text.c_str());
  }
  // Until the array has accepted the object, `entry` still owns it and frees it on a throw; only
  // then is it released.
  if (!cJSON_AddItemToArray(entries_.get(), entry.get())) throw std::bad_alloc();
  return Entry(entry.release(), tmpl_.get());
}

std::string Document::print(const char* scaleName) const {
  // The same text as one tree holding all three members, without moving the
  // entries and the template into a third tree.
  std::string out = "{\n\t\"resultMapList\":\t";
  // Depth 1 because the array is a member of the outer object written by hand here.
  appendPrinted(out, entries_.get(), 1);
  out += ",\n\t\"scaleName\":\t";
  appendString(out, scaleName);
  out += ",\n\t\"resultJson\":\t";
  appendPrinted(out, tmpl_.get(), 1);
  out += "\n}";
  return out;
}

}  // namespace frame
