package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

/** Whatever arrives, every library answers with a text and the JVM lives on. */
public class HostileInputTest {
  private static String nested(int depth) {
    return "[".repeat(depth) + "]".repeat(depth);
  }

  private static String firstAnswer(String answers) {
    List<?> list = (List<?>) Json.parse(answers);
    if (list.isEmpty()) return "{}";
    Json.Obj first = (Json.Obj) list.get(0);
    StringBuilder out = new StringBuilder("{");
    for (var m : first.members) {
      if (out.length() > 1) out.append(',');
      out.append(Sheets.quoted(m.getKey())).append(':').append(Sheets.quoted(String.valueOf(m.getValue())));
    }
    return out.append('}').toString();
  }

  private static List<String[]> cases(Deliverable d) {
    String answers = Host.example(d, "answers.json");
    String template = Host.example(d, "template.json");
    String head = template.substring(0, template.indexOf('{') + 1);
    String tail = template.substring(template.indexOf('{') + 1);
    String one = firstAnswer(answers);
    List<String[]> rows = new ArrayList<>();
    rows.add(new String[] {"[" + (one + ",").repeat(99_999) + one + "]", template});
    rows.add(new String[] {answers, head + "\"padding\":\"" + "填".repeat(10 << 20 / 3) + "\"," + tail});
    rows.add(new String[] {answers, head + "\"deep\":" + nested(998) + "," + tail});
    rows.add(new String[] {answers, head + "\"deeper\":" + nested(1001) + "," + tail});
    rows.add(new String[] {nested(1000), template});
    rows.add(new String[] {answers, head + "\"n\":[1e308,-1e308,123456789012345678901234567890,1e999]," + tail});
    rows.add(new String[] {"[{\"checkItems\":\"a\u0000b\",\"scoreDirection\":\"1\u0000\"}]", template});
    rows.add(new String[] {"[{\"checkItems\":\"\uD800\"},{\"checkItems\":\"\uDC00x\"}]", template});
    rows.add(new String[] {"[{\"checkItems\":\"\\ud800\"}]", template});
    rows.add(new String[] {"[{\"checkItems\":\"\uD83D\uDE00\"}]", head + "\"s\":\"\uD83D\uDE00\"," + tail});
    rows.add(new String[] {"[{\"checkItems\":\"是\",\"checkItems\":\"否\",\"CheckItems\":\"是\"}]", head + "\"a\":1,\"A\":2," + tail});
    for (String value : new String[] {"1", "{}", "null", "[]", "true", "-1e308"})
      rows.add(new String[] {answers.replace("\"checkItems\": ", "\"checkItems\": " + value + ", \"x\": "), template});
    for (int options = 0; options < 3; options++) {
      String[] names = new String[options];
      for (int i = 0; i < options; i++) names[i] = "是";
      rows.add(new String[] {answers, Sheets.template(names)});
    }
    rows.add(new String[] {answers, "{\"a\":1,\"b\":2,\"c\":[1,2,3],\"answerEntities\":3,\"scaleEntities\":{}}"});
    rows.add(new String[] {null, null});
    rows.add(new String[] {"", ""});
    rows.add(new String[] {answers, null});
    rows.add(new String[] {null, template});
    return rows;
  }

  /** Parses on a thread with room for the deepest documents. */
  private static boolean isDocument(String reply) throws InterruptedException {
    boolean[] ok = {false};
    Thread parser = new Thread(null, () -> ok[0] = Json.parse(reply) instanceof Json.Obj, "parse", 256 << 20);
    parser.start();
    parser.join();
    return ok[0];
  }

  @Test
  public void everyLibraryRepliesWithATextToHostileInput() throws InterruptedException {
    for (Deliverable d : Deliverable.values()) {
      for (String[] row : cases(d)) {
        String reply = Host.call(d, row[0], row[1]);
        String what = d + " " + (row[0] == null ? "null" : row[0].substring(0, Math.min(60, row[0].length())));
        assertNotNull(what, reply);
        if (!reply.equals(Host.ERROR_REPLY)) assertTrue(what, isDocument(reply));
      }
      assertEquals(d.name(), Host.ERROR_REPLY, Host.call(d, null, null));
    }
  }
}
