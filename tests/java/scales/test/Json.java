package scales.test;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/** Just enough JSON to read replies; objects keep order and duplicate keys. */
public final class Json {
  public static final class Obj {
    public final List<Map.Entry<String, Object>> members = new ArrayList<>();

    /** The first member of that name, or null. */
    public Object get(String key) {
      for (Map.Entry<String, Object> m : members) if (m.getKey().equals(key)) return m.getValue();
      return null;
    }

    public Obj obj(String key) {
      return (Obj) get(key);
    }

    @SuppressWarnings("unchecked")
    public List<Object> list(String key) {
      return (List<Object>) get(key);
    }

    public List<String> keys() {
      List<String> keys = new ArrayList<>();
      for (Map.Entry<String, Object> m : members) keys.add(m.getKey());
      return keys;
    }

    /** Members as "name=text" lines, from member `from` on. */
    public List<String> pairs(int from) {
      List<String> pairs = new ArrayList<>();
      for (Map.Entry<String, Object> m : members.subList(from, members.size()))
        pairs.add(m.getKey() + "=" + m.getValue());
      return pairs;
    }

    public List<String> pairs() {
      return pairs(0);
    }
  }

  /** The first result entry of a result document. */
  public static Obj entry(Obj document) {
    return entry(document, 0);
  }

  public static Obj entry(Obj document, int index) {
    return (Obj) document.list("resultMapList").get(index);
  }

  private final String text;
  private int at;

  private Json(String text) {
    this.text = text;
  }

  public static Object parse(String text) {
    Json p = new Json(text);
    Object value = p.value();
    p.space();
    if (p.at != text.length()) throw new IllegalArgumentException("trailing text at " + p.at);
    return value;
  }

  private void space() {
    while (at < text.length() && " \t\n\r".indexOf(text.charAt(at)) >= 0) at++;
  }

  private Object value() {
    space();
    char c = text.charAt(at);
    if (c == '{') return object();
    if (c == '[') return array();
    if (c == '"') return string();
    for (String word : new String[] {"true", "false", "null"}) {
      if (text.startsWith(word, at)) {
        at += word.length();
        return word.equals("null") ? null : Boolean.valueOf(word);
      }
    }
    int start = at;
    while (at < text.length() && "+-0123456789.eE".indexOf(text.charAt(at)) >= 0) at++;
    if (start == at) throw new IllegalArgumentException("unexpected '" + c + "' at " + at);
    return text.substring(start, at);  // numbers stay as printed
  }

  private Obj object() {
    Obj obj = new Obj();
    at++;
    space();
    if (text.charAt(at) == '}') {
      at++;
      return obj;
    }
    while (true) {
      space();
      String key = string();
      space();
      expect(':');
      obj.members.add(Map.entry(key, nullable(value())));
      space();
      if (text.charAt(at) == ',') {
        at++;
        continue;
      }
      expect('}');
      return obj;
    }
  }

  private static Object nullable(Object value) {
    return value == null ? "null" : value;
  }

  private List<Object> array() {
    List<Object> list = new ArrayList<>();
    at++;
    space();
    if (text.charAt(at) == ']') {
      at++;
      return list;
    }
    while (true) {
      list.add(value());
      space();
      if (text.charAt(at) == ',') {
        at++;
        continue;
      }
      expect(']');
      return list;
    }
  }

  private String string() {
    expect('"');
    StringBuilder out = new StringBuilder();
    while (true) {
      char c = text.charAt(at++);
      if (c == '"') return out.toString();
      if (c != '\\') {
        out.append(c);
        continue;
      }
      char e = text.charAt(at++);
      switch (e) {
        case 'n': out.append('\n'); break;
        case 't': out.append('\t'); break;
        case 'r': out.append('\r'); break;
        case 'b': out.append('\b'); break;
        case 'f': out.append('\f'); break;
        case 'u':
          out.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
          at += 4;
          break;
        default: out.append(e);
      }
    }
  }

  private void expect(char c) {
    if (text.charAt(at) != c) throw new IllegalArgumentException("expected '" + c + "' at " + at);
    at++;
  }
}
