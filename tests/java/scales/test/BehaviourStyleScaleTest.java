package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import org.junit.Test;

public class BehaviourStyleScaleTest {
  private static final String[] TOTALS = {"D总分", "I总分", "S总分", "C总分"};

  /** A template whose answerEntities hold these raw JSON entities. */
  private static String template(String entities) {
    return "{\"id\":1,\"title\":\"t\",\"options\":[{\"name\":\"D\"}],\"answerEntities\":[" + entities + "]}";
  }

  private static String entity(Object questionNo, String name) {
    return "{\"questionNo\":" + Sheets.quoted(String.valueOf(questionNo)) + ",\"name\":" + Sheets.quoted(name) + "}";
  }

  /** Entities confirming `letter` for items from..to. */
  private static List<String> confirming(String letter, int from, int to) {
    List<String> entities = new ArrayList<>();
    for (int q = from; q <= to; q++) entities.add(entity(q, letter));
    return entities;
  }

  private static Json.Obj score(String answers, String template) {
    Json.Obj document = Host.document(Deliverable.BehaviourStyleScale, answers, template);
    assertEquals("DISC性格测试题", document.get("scaleName"));
    List<String> entry = Json.entry(document).pairs();
    assertEquals(entry, document.obj("resultJson").pairs(4));
    return Json.entry(document);
  }

  private static String totals(String answers, String template) {
    Json.Obj entry = score(answers, template);
    List<String> counts = new ArrayList<>();
    for (String total : TOTALS) counts.add((String) entry.get(total));
    return String.join(" ", counts);
  }

  @Test
  public void countsOnlyLettersTheTemplateConfirmsForTheQuestion() {
    String[][] rows = {
      // answers, entities, D I S C
      {Sheets.answers("D", "D", "D"), "", "0 0 0 0"},
      {Sheets.answers("D", "I", "D"), String.join(",", entity(3, "I"), entity(3, "S"), entity(2, "I")), "0 1 0 0"},
      {Sheets.answers("d", "D"), String.join(",", entity(1, "d"), entity(2, "d")), "0 0 0 0"},
      {Sheets.answers("x", "x", "x", "x", "S"), String.join(",", entity(5, "S"), entity(5, "S"), entity(5, "C")), "0 0 2 0"},
      {Sheets.answers("x", "x", "x", "x", "S"),
        String.join(",", entity("05", "S"), entity(" 5", "S"), entity("5 ", "S"), entity("+5", "S"), entity("5.0", "S"), entity("", "S")),
        "0 0 0 0"},
      {Sheets.answers("C", "S", "I", "D"),
        String.join(",", entity(1, "C"), entity(2, "S"), entity(3, "I"), entity(4, "D"), entity(1, "D"), entity(0, "C")),
        "1 1 1 1"},
      {Sheets.answers("DI", "D ", "", "Ｄ"), String.join(",", entity(1, "DI"), entity(2, "D "), entity(3, ""), entity(4, "Ｄ")), "0 0 0 0"},
      // Past the scale's forty questions: an entity still confirms an answer there, none past the answers.
      {Sheets.answers(Collections.nCopies(41, "C").toArray(new String[0])),
        String.join(",", entity(41, "C"), entity(42, "C"), entity("99999999999999999999999", "C")), "0 0 0 1"},
    };
    for (String[] row : rows) assertEquals(row[0] + " " + row[1], row[2], totals(row[0], template(row[1])));
  }

  @Test
  public void entitiesWithoutStringTextsMatchNothing() {
    String entities = "{\"questionNo\":1,\"name\":\"D\"},{\"questionNo\":\"1\",\"name\":null},{\"name\":\"D\"},"
        + "{\"questionNo\":\"1\"},\"1\",null,[\"1\",\"D\"],{\"QUESTIONNO\":\"2\",\"Name\":\"D\"},"
        + "{\"questionNo\":\"3\",\"questionno\":\"2\",\"name\":\"D\"}";
    // Only the entity with case-folded keys confirms anything (item 2).
    assertEquals("1 0 0 0", totals(Sheets.answers("D", "D", "x"), template(entities)));
    String upperKey = "{\"id\":1,\"title\":\"t\",\"options\":[],\"ANSWERENTITIES\":[" + entity(1, "I") + "]}";
    assertEquals("0 1 0 0", totals(Sheets.answers("I"), upperKey));
  }

  @Test
  public void describesEachStyleCountedMoreThanTenTimes() {
    String[] letters = {"D", "I", "S", "C"};
    Object[][] descriptions = {
      {"D解读", 423, "支配型/控制者（高D型"},
      {"I解读", 450, "活泼型/社交者(高I型"},
      {"S解读", 387, "稳定型/支持者（高S型"},
      {"C解读", 456, "完美型/服从者（高C型"},
    };
    for (int i = 0; i < 4; i++) {
      for (int count : new int[] {10, 11}) {
        List<String> answers = new ArrayList<>(Collections.nCopies(count, letters[i]));
        answers.add("x");
        Json.Obj entry = score(Sheets.answers(answers.toArray(new String[0])),
            template(String.join(",", confirming(letters[i], 1, 12))));
        assertEquals(String.valueOf(count), entry.get(TOTALS[i]));
        assertEquals(count > 10 ? 5 : 4, entry.members.size());
        if (count == 10) continue;
        String text = (String) entry.get((String) descriptions[i][0]);
        assertEquals(descriptions[i][0] + " length", descriptions[i][1], text.codePointCount(0, text.length()));
        assertTrue(descriptions[i][0] + " opening", text.startsWith((String) descriptions[i][2]));
      }
    }
  }

  @Test
  public void writesTheDescriptionsInLetterOrderAfterTheTotals() {
    List<String> answers = new ArrayList<>();
    List<String> entities = new ArrayList<>();
    String order = "CSID";
    for (int k = 0; k < 4; k++) {
      String letter = order.substring(k, k + 1);
      answers.addAll(Collections.nCopies(11, letter));
      entities.addAll(confirming(letter, 11 * k + 1, 11 * k + 11));
    }
    Json.Obj entry = score(Sheets.answers(answers.toArray(new String[0])), template(String.join(",", entities)));
    assertEquals(List.of("D总分", "I总分", "S总分", "C总分", "D解读", "I解读", "S解读", "C解读"), entry.keys());
    assertEquals("11 11 11 11", String.join(" ", (String) entry.get("D总分"), (String) entry.get("I总分"),
        (String) entry.get("S总分"), (String) entry.get("C总分")));
  }

  @Test
  public void aTemplateWithoutAnAnswerEntityArrayIsUnusable() throws Exception {
    Unusable.templates(Deliverable.BehaviourStyleScale, Sheets.answers("D"),
        "{\"id\":1,\"title\":\"t\",\"options\":[]}",
        "{\"id\":1,\"title\":\"t\",\"options\":[],\"answerEntities\":{\"questionNo\":\"1\",\"name\":\"D\"}}",
        "{\"id\":1,\"title\":\"t\",\"options\":[],\"answerEntities\":\"1D\"}",
        "{\"id\":1,\"title\":\"t\",\"options\":[],\"answerEntities\":null,\"answerentities\":[]}");
  }
}
