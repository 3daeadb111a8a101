package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class PersonalityStyleScaleTest {
  private static final String SEP = "；";

  /** A template whose scaleEntities hold these raw JSON entities. */
  private static String template(String... entities) {
    return "{\"id\":2,\"title\":\"t\",\"options\":[{\"name\":\"o\"}],\"scaleEntities\":[" + String.join(",", entities) + "]}";
  }

  private static String options(String... texts) {
    return "{\"checkItems\":" + Sheets.quoted(String.join(SEP, texts)) + "}";
  }

  private static String raw(String text) {
    return "{\"checkItems\":" + Sheets.quoted(text) + "}";
  }

  /** The four counts, after checking the four one-member entries and the template's copies. */
  private static String counts(String answers, String template) {
    Json.Obj document = Host.document(Deliverable.PersonalityStyleScale, answers, template);
    assertEquals("性向测试问卷", document.get("scaleName"));
    List<Object> entries = document.list("resultMapList");
    assertEquals(4, entries.size());
    List<String> pairs = new ArrayList<>();
    List<String> counts = new ArrayList<>();
    String[] names = {"D总分", "I总分", "S总分", "C总分"};
    for (int i = 0; i < 4; i++) {
      Json.Obj entry = (Json.Obj) entries.get(i);
      assertEquals(List.of(names[i]), entry.keys());
      pairs.addAll(entry.pairs());
      counts.add((String) entry.get(names[i]));
    }
    assertEquals(pairs, document.obj("resultJson").pairs(4));
    return String.join(" ", counts);
  }

  @Test
  public void theAnswersPlaceAmongItsItemsOptionsPicksTheCount() {
    String[][] rows = {
      // answers, then the entities as one template; D I S C
      {Sheets.answers("C"), template(options("A", "B", "C", "D")), "0 0 1 0"},
      {Sheets.answers("E"), template(options("A", "B", "C", "D", "E")), "0 0 0 0"},
      {Sheets.answers("B"), template(raw(SEP + "A" + SEP + SEP + "B" + SEP)), "0 1 0 0"},
      {Sheets.answers("D"), template(raw(SEP + SEP + "A" + SEP + "B" + SEP + SEP + "C" + SEP + "D" + SEP + SEP)), "0 0 0 1"},
      {Sheets.answers("A"), template(options("A", "A", "C", "D")), "1 1 0 0"},
      {Sheets.answers("甲，乙"), template(options("甲，乙", "丙；", "丁")), "1 0 0 0"},
      {Sheets.answers("丙"), template(raw("甲；丙;丁；丙")), "0 0 1 0"},
      {Sheets.answers("A", "B", "C", "D"),
        template(options("A", "x", "x", "x"), options("x", "B", "x", "x"), options("x", "x", "C", "x"), options("x", "x", "x", "D")),
        "1 1 1 1"},
      {Sheets.answers("a", "A ", "", SEP), template(options("A", "B"), options("A", "B"), raw(SEP + SEP), raw(SEP)), "0 0 0 0"},
      // More answers than entities; entities without a string checkItems; answers without one.
      {Sheets.answers("A", "A", "A", "A"), template(options("A"), "{\"checkItems\":1}", "{}"), "1 0 0 0"},
      {"[{\"checkItems\":1},{},null,{\"CHECKITEMS\":\"B\"}]", template(raw("1"), raw(""), raw("null"), options("A", "B")), "0 1 0 0"},
      {"[]", template(), "0 0 0 0"},
    };
    for (String[] row : rows) assertEquals(row[0] + " " + row[1], row[2], counts(row[0], row[1]));
  }

  @Test
  public void theReturnedTemplateKeepsItsOptionTextsWhole() {
    String text = SEP + "A" + SEP + SEP + "B" + SEP;
    Json.Obj document = Host.document(Deliverable.PersonalityStyleScale, Sheets.answers("B"), template(raw(text)));
    Json.Obj entity = (Json.Obj) document.obj("resultJson").list("scaleEntities").get(0);
    assertEquals(text, entity.get("checkItems"));
  }

  @Test
  public void aTemplateWithoutAScaleEntityArrayIsUnusable() throws Exception {
    Unusable.templates(Deliverable.PersonalityStyleScale, Sheets.answers("A"),
        "{\"id\":2,\"title\":\"t\",\"options\":[]}",
        "{\"id\":2,\"title\":\"t\",\"options\":[],\"scaleEntities\":{\"checkItems\":\"A；B\"}}",
        "{\"id\":2,\"title\":\"t\",\"options\":[],\"ScaleEntities\":\"A；B\",\"scaleEntities\":[]}");
  }
}
