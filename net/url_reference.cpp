#include "net/url_reference.h"

namespace tessavoid {

namespace {

// Section 5.2.3.
std::string Merge(const UriParts& base, std::string_view path) {
  if (base.authority && base.path.empty()) return "/" + std::string(path);
  const size_t slash = base.path.rfind('/');
  std::string merged(slash == std::string_view::npos ? std::string_view()
                                                     : base.path.substr(0, slash + 1));
  return merged.append(path);
}

}  // namespace

UriParts SplitUri(std::string_view text) {
  UriParts parts;
  const size_t hash = text.find('#');
  if (hash != std::string_view::npos) {
    parts.fragment = text.substr(hash + 1);
    text = text.substr(0, hash);
  }
  const size_t question = text.find('?');
  if (question != std::string_view::npos) {
    parts.query = text.substr(question + 1);
    text = text.substr(0, question);
  }
  const size_t colon = text.find_first_of(":/");
  if (colon != std::string_view::npos && colon > 0 && text[colon] == ':') {
    parts.scheme = text.substr(0, colon);
    text = text.substr(colon + 1);
  }
  if (text.substr(0, 2) == "//") {
    const size_t slash = text.find('/', 2);
    parts.authority = text.substr(2, slash == std::string_view::npos ? slash : slash - 2);
    text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
  }
  parts.path = text;
  return parts;
}

std::string RemoveDotSegments(std::string_view input) {
  std::string output;
  // Drops the output's last segment and the "/" before it, if any.
  const auto drop_last = [&output] {
    const size_t slash = output.rfind('/');
    output.erase(slash == std::string::npos ? 0 : slash);
  };
  while (!input.empty()) {
    if (input.substr(0, 3) == "../") {  // A
      input.remove_prefix(3);
    } else if (input.substr(0, 2) == "./") {
      input.remove_prefix(2);
    } else if (input.substr(0, 3) == "/./") {  // B
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.substr(0, 4) == "/../") {  // C
      input.remove_prefix(3);
      drop_last();
    } else if (input == "/..") {
      input = "/";
      drop_last();
    } else if (input == "." || input == "..") {  // D
      input = {};
    } else {  // E: the first segment, with its leading "/" if any
      const size_t end = input.find('/', 1);
      const size_t length = end == std::string_view::npos ? input.size() : end;
      output.append(input.substr(0, length));
      input.remove_prefix(length);
    }
  }
  return output;
}

std::string ResolveReference(std::string_view base_text, std::string_view reference) {
  const UriParts base = SplitUri(base_text);
  const UriParts r = SplitUri(reference);
  std::optional<std::string_view> scheme, authority, query;
  std::string path;
  if (r.scheme) {
    scheme = r.scheme;
    authority = r.authority;
    path = RemoveDotSegments(r.path);
    query = r.query;
  } else {
    if (r.authority) {
      authority = r.authority;
      path = RemoveDotSegments(r.path);
      query = r.query;
    } else {
      if (r.path.empty()) {
        path = base.path;
        query = r.query ? r.query : base.query;
      } else {
        path = RemoveDotSegments(r.path.front() == '/' ? std::string(r.path) : Merge(base, r.path));
        query = r.query;
      }
      authority = base.authority;
    }
    scheme = base.scheme;
  }

  // Section 5.3.
  std::string target;
  if (scheme) target.append(*scheme).append(":");
  if (authority) target.append("//").append(*authority);
  target.append(path);
  if (query) target.append("?").append(*query);
  if (r.fragment) target.append("#").append(*r.fragment);
  return target;
}

}  // namespace tessavoid
