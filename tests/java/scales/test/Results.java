package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import java.util.function.IntFunction;

/** Sheets built item by item, and the results a template-option scorer made from them. */
public final class Results {
  /** Text of an answer that matches no option. */
  public static final String NONE = "-";

  private Results() {}

  /** Items 1 to count; answer.apply(n) gives {checkItems, scoreDirection}. */
  public static String items(int count, IntFunction<String[]> answer) {
    List<String> pairs = new ArrayList<>();
    for (int n = 1; n <= count; n++) {
      String[] a = answer.apply(n);
      pairs.add(a[0]);
      pairs.add(a[1]);
    }
    return Sheets.directedAnswers(pairs.toArray(new String[0]));
  }

  /** The same answer at the listed items, NONE with direction "1" elsewhere. */
  public static String at(int count, int[] listed, String text, String direction) {
    return items(count, n -> contains(listed, n) ? new String[] {text, direction} : new String[] {NONE, "1"});
  }

  /** Items first to last. */
  public static int[] range(int first, int last) {
    int[] items = new int[last - first + 1];
    for (int i = 0; i < items.length; i++) items[i] = first + i;
    return items;
  }

  static boolean contains(int[] items, int n) {
    for (int item : items) if (item == n) return true;
    return false;
  }

  /** "name=value" lines of parallel names and values. */
  public static List<String> lines(String[] names, String... values) {
    assertEquals(names.length, values.length);
    List<String> lines = new ArrayList<>();
    for (int i = 0; i < names.length; i++) lines.add(names[i] + "=" + values[i]);
    return lines;
  }

  /**
   * The first result entry as "name=text" lines, after checking that it is the only entry, the
   * title (unless null), and that the template received the template-only lines and then the
   * same results in the same order.
   */
  public static List<String> of(Deliverable d, String answers, String template, String scaleName,
      List<String> templateOnly) {
    Json.Obj document = Host.document(d, answers, template);
    if (scaleName != null) assertEquals(answers, scaleName, document.get("scaleName"));
    assertEquals(1, document.list("resultMapList").size());
    return appended(answers, document, template, templateOnly);
  }

  /**
   * Every result of the document as "name=text" lines, entry after entry, after checking that the
   * template came back with its own members, then the template-only lines, then those results.
   */
  public static List<String> appended(String what, Json.Obj document, String template,
      List<String> templateOnly) {
    List<String> results = new ArrayList<>();
    for (Object entry : document.list("resultMapList")) results.addAll(((Json.Obj) entry).pairs());
    List<String> expected = new ArrayList<>(templateOnly);
    expected.addAll(results);
    int own = ((Json.Obj) Json.parse(template)).members.size();
    assertEquals(what, expected, document.obj("resultJson").pairs(own));
    return results;
  }

  public static List<String> appended(Json.Obj document, String template) {
    return appended(null, document, template, List.of());
  }

  /** The result entry as "name=text" lines, checked to come back appended to the template too. */
  public static List<String> of(Deliverable deliverable, String answers, String template) {
    return of(deliverable, answers, template, null, List.of());
  }

  /** "o0", "o1", ... : option texts that name their own position. */
  public static String[] numbered(int count) {
    String[] names = new String[count];
    for (int k = 0; k < count; k++) names[k] = "o" + k;
    return names;
  }

  /** A sheet scored by one item alone: the items before it answer a text that matches nothing. */
  public static String onlyItem(int item, String text, String direction) {
    return at(item, new int[] {item}, text, direction);
  }
}
