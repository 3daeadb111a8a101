package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import org.junit.Test;

/** Both bridge forms, through the real JVM. */
public class BridgeTest {
  private static final Deliverable EMBEDDED = Deliverable.ApneaRiskScale;
  private static final Deliverable TEMPLATE = Deliverable.ChildSelfConceptScale;
  private static final String OPTIONS = Sheets.template("a", "b", "c", "d", "e");

  @Test
  public void unusableArgumentsGiveTheErrorReplyInBothForms() {
    String[][] rows = {
      {null, OPTIONS}, {"[]", null}, {null, null}, {"", OPTIONS}, {"[]", ""},
      {"[", OPTIONS}, {"[]", "{"}, {"{}", OPTIONS}, {"[]", "[]"}, {"\"x\"", OPTIONS},
    };
    for (Deliverable d : new Deliverable[] {EMBEDDED, TEMPLATE})
      for (String[] row : rows)
        assertEquals(d + " " + row[0] + " " + row[1], Host.ERROR_REPLY, Host.call(d, row[0], row[1]));
  }

  @Test
  public void optionListsTooShortOrMalformedGiveTheErrorReply() {
    String[] templates = {
      Sheets.template("a", "b", "c", "d"),
      "{\"a\":1,\"b\":2}",
      "{\"a\":1,\"b\":2,\"o\":{}}",
      "{\"a\":1,\"b\":2,\"o\":[{\"name\":\"a\"},{\"name\":\"b\"},{\"name\":\"c\"},{\"name\":\"d\"},{\"name\":5}]}",
      "{\"a\":1,\"b\":2,\"o\":[{\"name\":\"a\"},{\"name\":\"b\"},{\"name\":\"c\"},{\"name\":\"d\"},\"e\"]}",
    };
    for (String template : templates)
      assertEquals(template, Host.ERROR_REPLY, Host.call(TEMPLATE, "[]", template));
  }

  @Test
  public void chineseTemplateConvertsInFullInBothForms() {
    StringBuilder text = new StringBuilder();
    for (int i = 0; i < 5000; i++) text.append((char) (0x4E00 + i % 2000));
    String template = "{\"说明\":\"" + text + "\",\"标题\":\"中文\",\"选项\":[{\"name\":\"从不\"},{\"name\":\"偶尔\"},"
        + "{\"name\":\"有时\"},{\"name\":\"经常\"},{\"name\":\"总是\"}]}";
    for (Deliverable d : new Deliverable[] {EMBEDDED, TEMPLATE}) {
      Json.Obj echoed = Host.document(d, "[]", template).obj("resultJson");
      assertEquals(text.toString(), echoed.get("说明"));
      assertEquals("总是", ((Json.Obj) ((java.util.List<?>) echoed.get("选项")).get(4)).get("name"));
    }
  }

  @Test
  public void charactersOutsideTheBmpRoundTripInBothForms() {
    String grin = "\uD83D\uDE00";  // U+1F600
    String template = "{\"a\":\"" + grin + "x𝄞\",\"b\":1,\"o\":[{\"name\":\"" + grin + "\"},{\"name\":\"b\"},"
        + "{\"name\":\"c\"},{\"name\":\"d\"},{\"name\":\"e\"}]}";
    for (Deliverable d : new Deliverable[] {EMBEDDED, TEMPLATE})
      assertEquals(grin + "x𝄞", Host.document(d, "[]", template).obj("resultJson").get("a"));
    // The option text converts the same way as the answer, so it still matches.
    String answers = Sheets.directedAnswers(grin, "1");
    assertEquals("1", Json.entry(Host.document(TEMPLATE, answers, template)).get("总分"));
  }

  @Test
  public void aLoneSurrogateBecomesAReplacementCharacter() {
    String template = "{\"a\":\"x\uD800y\",\"b\":1,\"o\":[{\"name\":\"a\"},{\"name\":\"b\"},"
        + "{\"name\":\"c\"},{\"name\":\"d\"},{\"name\":\"e\"}]}";
    assertEquals("x\uFFFDy", Host.document(TEMPLATE, "[]", template).obj("resultJson").get("a"));
    // The host's own getBytes decides on the other road.
    assertEquals("x?y", Host.document(EMBEDDED, "[]", template).obj("resultJson").get("a"));
  }

  @Test
  public void escapedTextInTheArgumentsComesBackAsCharacters() {
    String template = "{\"a\":\"\\u4e2d\\/\\t\\u0001\",\"b\":2.5,\"o\":[{\"name\":\"a\"},{\"name\":\"b\"},"
        + "{\"name\":\"c\"},{\"name\":\"d\"},{\"name\":\"e\"}],\"c\":1e-16}";
    for (Deliverable d : new Deliverable[] {EMBEDDED, TEMPLATE}) {
      String reply = Host.call(d, "[]", template);
      assertTrue(reply, reply.contains("\"a\":\t\"中/\\t\\u0001\",\n\t\t\"b\":\t2.500000,"));
      assertTrue(reply, reply.contains("\"c\":\t0,"));
    }
  }
}
