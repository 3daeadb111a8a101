package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;

/** Results of scales whose result entry and appended template results share one order. */
public final class Results {
  private Results() {}

  /** The result entry as "name=text" lines, checked to come back appended to the template too. */
  public static List<String> of(Deliverable deliverable, String answers, String template) {
    Json.Obj document = Host.document(deliverable, answers, template);
    List<String> entry = Json.entry(document).pairs();
    int own = ((Json.Obj) Json.parse(template)).members.size();
    assertEquals("template", entry, document.obj("resultJson").pairs(own));
    return entry;
  }

  /** "o0", "o1", ... : option texts that name their own position. */
  public static String[] numbered(int count) {
    String[] names = new String[count];
    for (int k = 0; k < count; k++) names[k] = "o" + k;
    return names;
  }

  /** A sheet scored by one item alone: the items before it answer a text that matches nothing. */
  public static String onlyItem(int item, String text, String direction) {
    List<String> pairs = new ArrayList<>();
    for (int n = 1; n < item; n++) {
      pairs.add("none");
      pairs.add("1");
    }
    pairs.add(text);
    pairs.add(direction);
    return Sheets.directedAnswers(pairs.toArray(new String[0]));
  }
}
